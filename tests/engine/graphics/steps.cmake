# GDI drawing contexts of surfaces and textures, and textures saved to image files.
nuriha_test(NAME image_steps_tests LABEL steps
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ImageContextTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TextureSaveTest.cpp
  LIBS engine_runtime)
