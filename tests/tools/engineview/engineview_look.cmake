# The engine viewer's model mode: textured materials and the animation slot it is asked for.
nuriha_test(NAME engineview_look_tests LABEL review DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EngineViewModelLookTest.cpp
  LIBS mkdatalib platform)
