# Tubaki's two bosses: where each meets the heroine, drill rows, the summon cap, the ring of shots,
# refills and defeat, fall and hover, and her cells on a small stage; and the four talks of her fights.
nuriha_test(NAME tubaki_tests LABEL tubaki DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TubakiTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../talk/TubakiTalksTest.cpp
  LIBS test_support game_app test_game_support)
# Both fights through the program's frame, from the title's start through the boss hall of 1-6.
nuriha_test(NAME tubaki_demo_tests LABEL tubaki DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TubakiDemoTest.cpp
  LIBS mkdatalib gamehost test_support game_app)
add_dependencies(tubaki_demo_tests nuriha Kantrel)
