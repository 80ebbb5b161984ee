# The demo world's area files and map pictures.
nuriha_test(NAME area_mkdata_tests LABEL area
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapDataTest.cpp
  LIBS mkdatalib)
