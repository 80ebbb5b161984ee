# Primitive batching, sprites, points and lines.
nuriha_test(NAME sprites_batch_tests LABEL sprites
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PrimitiveBatchTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SpriteBuilderTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PointLineTest.cpp ${CMAKE_CURRENT_LIST_DIR}/BatchModuleTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/SpriteRenderTest.cpp
  LIBS engine_runtime test_engine_support)
