# The archive tool: round trips, refusals and the engine reading its archives.
nuriha_test(NAME pack_tool_test LABEL pack
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PackToolTest.cpp
  LIBS packlib engine_core
  DEPENDS packtool)
nuriha_fuzzer(NAME packtool_fuzzer LABEL pack
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PackToolFuzzer.cpp
  LIBS packlib test_support
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/packtool)
