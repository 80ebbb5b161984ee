# Engine object tree, surfaces and textures.
nuriha_test(NAME textures_engine_tests LABEL textures
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ObjectTreeTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TextureTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/SurfaceTest.cpp
  LIBS engine_runtime packlib)
