# The stage clear with its roulette and save, and the exits to the world map, the title and through a
# door, on a headless stage.
nuriha_test(NAME clear_tests LABEL clear
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/StageClearTest.cpp
  LIBS test_support game_app test_game_support)
