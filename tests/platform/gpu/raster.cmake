nuriha_test(NAME raster_tests LABEL raster
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RasterRulesTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/RasterPipelineTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/RasterRandomTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/RasterGoldenTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PngIOTest.cpp
  LIBS platform)

nuriha_test(NAME raster_device_tests LABEL raster
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RasterDeviceTest.cpp
  LIBS platform)
