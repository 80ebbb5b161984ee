# The engine viewer's model mode on the demo models.
nuriha_test(NAME engineview_model_tests LABEL models DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EngineViewModelTest.cpp
  LIBS mkdatalib platform)
