# Pack file system, LZSS and the Shift-JIS helpers.
nuriha_test(NAME pack_engine_test LABEL pack
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VelaCharTest.cpp ${CMAKE_CURRENT_LIST_DIR}/VelaLzssTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/VelaFileTest.cpp
  LIBS engine_core packlib)
nuriha_fuzzer(NAME pack_archive_fuzzer LABEL pack
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PackArchiveFuzzer.cpp
  LIBS engine_core test_support
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/pack_archive)
nuriha_fuzzer(NAME lzss_fuzzer LABEL pack
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LzssFuzzer.cpp
  LIBS engine_core packlib
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/lzss)
