nuriha_test(NAME world_cast_demo_tests LABEL demogame
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WorldCastDemoStageTest.cpp
  LIBS test_demo_support mkdatalib gamehost test_support game_app test_game_support)
