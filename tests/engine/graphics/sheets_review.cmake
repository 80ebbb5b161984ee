# Sheets decode their picture once; packed LAG entries that run out of data; damaged pictures named.
nuriha_test(NAME graphics_review_tests LABEL review
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SheetDecodeTest.cpp ${CMAKE_CURRENT_LIST_DIR}/LagShortStreamTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/TextureReportTest.cpp
  LIBS engine_runtime mkdatalib)
# Sheets cut from hostile picture files (the image corpus, behind one byte of colour key).
nuriha_fuzzer(NAME sheet_fuzzer LABEL sheets
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SheetFuzzer.cpp
  LIBS engine_runtime test_support
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/sheet)
