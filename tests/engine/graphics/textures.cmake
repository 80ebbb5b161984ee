# Engine object tree, surfaces and textures.
nuriha_test(NAME textures_engine_tests LABEL textures
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ObjectTreeTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TextureTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/SurfaceTest.cpp
  LIBS engine_runtime packlib)
nuriha_fuzzer(NAME image_device_fuzzer LABEL textures
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ImageDeviceFuzzer.cpp
  LIBS engine_runtime test_support
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/image_device)
# A scene's pictures decoded together on the render threads.
nuriha_test(NAME texture_batch_tests LABEL perf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TextureBatchTest.cpp
  LIBS engine_runtime packlib)
# Pictures loaded inside a decode batch: nested, shared, locked or released before it closes.
nuriha_fuzzer(NAME decode_batch_fuzzer LABEL review
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DecodeBatchFuzzer.cpp
  LIBS engine_runtime test_support
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/decode_batch)
