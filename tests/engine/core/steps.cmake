# The option modules the game never starts (media, DirectMusic, CD audio), through whole runs.
nuriha_test(NAME option_module_run_tests LABEL steps
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/OptionModulesRunTest.cpp
  LIBS engine_runtime
  OWN_PROCESS OptionModulesRun)
