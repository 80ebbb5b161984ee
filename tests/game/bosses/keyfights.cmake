# The fights of Asuka, Tubaki and the sheep butler won with keys alone from the arena's door through
# the program's frame, each its own test.
nuriha_test(NAME key_fights_tests LABEL playthrough DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/KeyFightsTest.cpp
  LIBS mkdatalib gamehost test_support game_app
  DEPENDS nuriha Kantrel)
