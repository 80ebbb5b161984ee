# The generated skinning text against the vertex layout of the skinned meshes.
nuriha_test(NAME shader_skin_text_tests LABEL review
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ShaderSkinTextTest.cpp
  LIBS engine_models)
