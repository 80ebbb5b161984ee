# Sheets decode their picture once; packed LAG entries that run out of data.
nuriha_test(NAME sheet_decode_tests LABEL review
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SheetDecodeTest.cpp ${CMAKE_CURRENT_LIST_DIR}/LagShortStreamTest.cpp
  LIBS engine_runtime mkdatalib)
