# The burst styles of the player shots: their turn on the first frame, tint, size and fade.
nuriha_test(NAME shot_burst_tests LABEL steps
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BurstStyleTest.cpp
  LIBS test_support game_app test_game_support)
