nuriha_test(NAME vela_input_tests LABEL input
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VelaInputTest.cpp ${CMAKE_CURRENT_LIST_DIR}/VelaInputSdlTest.cpp
  LIBS engine_runtime
  OWN_PROCESS VelaInputLoop VelaInputSdlTest)
