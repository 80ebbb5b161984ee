# Every Ogg stream the decoder opens in libvorbisfile is cleared again: the streams counted through
# this program's own ov_open_callbacks and ov_clear. It opens the damaged chained stream whose failed
# open loses 8 bytes inside the library, so it runs with that one suppression, as the fuzz target does.
nuriha_test(NAME kantrel_clear_tests LABEL finish ONE_PROCESS
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MusicFixtures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VorbisOpenCount.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VorbisClearTest.cpp
  LIBS kantrel_obj audiogen)
set_tests_properties(kantrel_clear_tests PROPERTIES
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
