# Mesh buffers and vertex kinds of the model code.
nuriha_test(NAME mesh_buffer_tests LABEL meshes
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MeshBufferTest.cpp
  LIBS engine_runtime)
# Frames, their animation slots and the key curves they play.
nuriha_test(NAME frame_animation_tests LABEL meshes
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FrameAnimationTest.cpp
  LIBS engine_models)
# Materials and meshes drawn on the device.
nuriha_test(NAME mesh_draw_tests LABEL meshes
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MaterialTest.cpp ${CMAKE_CURRENT_LIST_DIR}/MeshTest.cpp
  LIBS engine_runtime test_engine_support)
# X-file models through the model manager.
nuriha_test(NAME model_tests LABEL models
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ModelTest.cpp
  LIBS engine_runtime mkdatalib test_support test_engine_support)
# The model loader on arbitrary X files.
nuriha_fuzzer(NAME model_loader_fuzz LABEL models
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ModelLoaderFuzzer.cpp
  LIBS engine_models
  CORPUS ${CMAKE_SOURCE_DIR}/tests/platform/d3dx/corpus/xfile)
# X-file models through the model manager with the textures their materials name.
nuriha_fuzzer(NAME model_textures_fuzzer LABEL review
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ModelTexturesFuzzer.cpp
  LIBS engine_runtime test_support
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/model_textures)
# The grid and hierarchy model tables.
nuriha_test(NAME model_table_tests LABEL models
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ModelTablesTest.cpp
  LIBS engine_runtime)
# References inside frames, through the model module.
nuriha_test(NAME model_reference_tests LABEL review
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ModelLoaderReferenceTest.cpp
  LIBS engine_runtime)
