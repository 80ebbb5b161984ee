# The image stand-in: readers, resampling, loading into device surfaces.
nuriha_test(NAME d3dx_image_tests LABEL textures
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ImageCodecTest.cpp
  LIBS platform)
