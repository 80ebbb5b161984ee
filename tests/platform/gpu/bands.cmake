nuriha_test(NAME raster_bands_tests LABEL perf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/raster_bands_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/raster_bands_device_test.cpp
  LIBS platform)
