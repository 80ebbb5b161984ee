# The window keys' screen saver, through the engine's window procedure, and the program's instance.
nuriha_test(NAME vela_steps_tests LABEL steps
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VelaScreenSaverTest.cpp ${CMAKE_CURRENT_LIST_DIR}/VelaInstanceTest.cpp
  LIBS engine_runtime
  OWN_PROCESS VelaScreenSaverTest VelaInstanceTest)
# The option modules the game never starts (media, DirectMusic, CD audio), through whole runs.
nuriha_test(NAME option_module_run_tests LABEL steps
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/OptionModulesRunTest.cpp
  LIBS engine_runtime
  OWN_PROCESS OptionModulesRun)
