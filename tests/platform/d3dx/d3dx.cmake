# The image stand-in: readers, resampling, loading into device surfaces.
nuriha_test(NAME d3dx_image_tests LABEL textures
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ImageCodecTest.cpp
  LIBS platform)
nuriha_fuzzer(NAME d3dx_image_fuzz LABEL textures
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ImageLoaderFuzzer.cpp
  LIBS platform
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/images)
# The integer resampler against the float one it replaced, and a resampled picture pinned.
nuriha_test(NAME d3dx_resample_tests LABEL perf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ResampleTest.cpp
  LIBS platform)
