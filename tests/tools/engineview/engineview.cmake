# The engine viewer run as a program on the demo data set.
nuriha_test(NAME engineview_tests LABEL sheets DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EngineViewTest.cpp
  LIBS mkdatalib platform)
