nuriha_test(NAME raster_bands_tests LABEL perf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RasterBandsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/RasterBandsDeviceTest.cpp
  LIBS platform)
