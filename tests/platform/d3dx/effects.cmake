# The CPU vertex programs behind the generated effects.
nuriha_test(NAME vertex_program_tests LABEL effects
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VertexProgramTest.cpp
  LIBS platform)
