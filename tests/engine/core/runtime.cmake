nuriha_test(NAME runtime_core_tests LABEL runtime
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VelaPacingTest.cpp ${CMAKE_CURRENT_LIST_DIR}/VelaMessageLoopTest.cpp
  LIBS engine_runtime)
nuriha_test(NAME runtime_run_tests LABEL runtime
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VelaRunTest.cpp
  LIBS engine_runtime)
