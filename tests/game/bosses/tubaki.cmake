# Tubaki's two bosses: where each meets the heroine, drill rows, the summon cap, the ring of shots,
# refills and defeat, fall and hover, and her cells on a small stage; and the four talks of her fights.
nuriha_test(NAME tubaki_tests LABEL tubaki DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TubakiTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../talk/TubakiTalksTest.cpp
  LIBS test_support game_app test_game_support)
# The frame of both fights through the program's frame (the walk-in, the talks, the phases, the clear
# and the save, the no-damage achievement earned held unhurt and only hinted after a hit); the wins
# by keys alone are key_fights_tests'.
nuriha_test(NAME tubaki_demo_tests LABEL tubaki DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TubakiDemoTest.cpp
  LIBS mkdatalib gamehost test_support game_app
  DEPENDS nuriha Kantrel)
