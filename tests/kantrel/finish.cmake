# Every Ogg stream the decoder opens in libvorbisfile is cleared again: the streams counted through
# this program's own ov_open_callbacks and ov_clear. It opens the damaged chained stream whose failed
# open loses 8 bytes inside the library, so it runs with that one suppression, as the fuzz target does.
# A program of its own: its ov_open_callbacks and ov_clear stand in for the library's for every stream
# the program opens, and the suppression is for this program alone.
nuriha_test(NAME kantrel_clear_tests LABEL finish ONE_PROCESS PROGRAM clear
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MusicFixtures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VorbisOpenCount.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VorbisClearTest.cpp
  LIBS kantrel_obj audiogen
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
