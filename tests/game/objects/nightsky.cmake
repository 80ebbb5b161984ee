# The pictures set against the demo's night skies: the moon's enemies and the sheep game's counter.
nuriha_test(NAME nightsky_art_tests LABEL polish ONE_PROCESS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/NightSkyArtTest.cpp
  LIBS test_demo_support mkdatalib test_support game_app)
