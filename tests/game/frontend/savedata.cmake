nuriha_test(NAME savedata_tests LABEL savedata
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/cGameDataTest.cpp
  LIBS game_app)

nuriha_fuzzer(NAME savedata_load_fuzzer LABEL savedata
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SaveLoadFuzzer.cpp
  LIBS game_app test_support
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/savedata)
# Save files that are there but cannot be read (a folder, a link to itself) beside readable ones.
nuriha_fuzzer(NAME save_unreadable_fuzzer LABEL review
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SaveUnreadableFuzzer.cpp
  LIBS game_app test_support
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/save_unreadable)
