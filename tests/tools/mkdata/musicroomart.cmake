# The music room's demo art under the room's own drawing: names clear of the panel's writing, a
# cursor that does not end inside a name.
nuriha_test(NAME musicroom_art_tests LABEL polish ONE_PROCESS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MusicRoomArtTest.cpp
  LIBS test_demo_support mkdatalib game_app)
