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
  LIBS engine_runtime)
