nuriha_test(NAME runtime_game_tests LABEL runtime
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameMainTest.cpp
  LIBS game_app
  DEPENDS nuriha)
