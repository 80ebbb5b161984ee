# The engine viewer with the engine's log switched on.
nuriha_test(NAME engineview_log_tests LABEL dormant DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EngineViewLogTest.cpp
  LIBS platform)
