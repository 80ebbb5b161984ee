nuriha_test(NAME platform_input_tests LABEL input
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/KeyCodesTest.cpp ${CMAKE_CURRENT_LIST_DIR}/InputScriptTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/InputDeviceTest.cpp
  LIBS platform)
nuriha_fuzzer(NAME input_script_fuzz LABEL input
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/InputScriptFuzzer.cpp
  LIBS platform
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/script)
