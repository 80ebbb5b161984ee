# LAG image archives and sheets.
nuriha_test(NAME sheets_tests LABEL sheets
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LagFileTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SheetTest.cpp
  LIBS engine_runtime mkdatalib test_engine_support)
nuriha_fuzzer(NAME lag_file_fuzzer LABEL sheets
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LagFileFuzzer.cpp
  LIBS engine_runtime test_support
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/lag)
