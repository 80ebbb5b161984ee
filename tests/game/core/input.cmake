nuriha_test(NAME game_input_tests LABEL input
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameInputTest.cpp
  LIBS game_core)
nuriha_fuzzer(NAME keymap_fuzzer LABEL input
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/KeyMapFuzzer.cpp
  LIBS game_core test_support
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/keymap)
