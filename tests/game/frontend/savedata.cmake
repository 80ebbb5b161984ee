nuriha_test(NAME savedata_tests LABEL savedata
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/cGameDataTest.cpp
  LIBS "$<LINK_GROUP:RESCAN,${NURIHA_ALL_LIBS}>")

nuriha_fuzzer(NAME savedata_load_fuzzer LABEL savedata
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SaveLoadFuzzer.cpp
  LIBS test_support "$<LINK_GROUP:RESCAN,${NURIHA_ALL_LIBS}>"
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/savedata)
