# The demo data's music family, checked with the music library's own lookup and decoder.
nuriha_test(NAME mkdata_music_tests LABEL music
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MusicFamilyTest.cpp
    ${PROJECT_SOURCE_DIR}/tests/kantrel/MusicFixtures.cpp
  LIBS mkdatalib kantrel_obj audiogen)
