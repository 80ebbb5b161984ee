# Effects generated from feature flags, the effect module, and drawing through vertex programs.
nuriha_test(NAME shader_fx_tests LABEL effects
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ShaderFxTest.cpp
  LIBS engine_runtime test_engine_support)
