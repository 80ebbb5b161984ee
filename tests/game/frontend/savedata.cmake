nuriha_test(NAME savedata_tests LABEL savedata
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/cGameDataTest.cpp
  LIBS game_app)

nuriha_fuzzer(NAME savedata_load_fuzzer LABEL savedata
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SaveLoadFuzzer.cpp
  LIBS game_app
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/savedata)
