nuriha_test(NAME raster_tests LABEL raster
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/raster_rules_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/raster_pipeline_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/raster_random_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/raster_golden_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/png_io_test.cpp
  LIBS platform)

nuriha_test(NAME raster_device_tests LABEL raster
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/raster_device_test.cpp
  LIBS platform)
