nuriha_test(NAME game_input_tests LABEL input
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameInputTest.cpp
  LIBS game_core)
