# The dormant services: animation curves, the log, the network layer's texts, micro-threads, fibers,
# and a whole run with the log configured.
nuriha_test(NAME dormant_tests LABEL dormant
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VelaAnimationTest.cpp ${CMAKE_CURRENT_LIST_DIR}/DormantServicesTest.cpp
  LIBS engine_runtime)
nuriha_test(NAME dormant_run_tests LABEL dormant
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DormantRunTest.cpp
  LIBS engine_runtime)
