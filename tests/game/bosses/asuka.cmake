# Asuka's two bosses: their patterns, phases, idle choice, touch and cells on a small stage, and the
# four talks of her fights.
nuriha_test(NAME asuka_tests LABEL asuka DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AsukaTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../talk/AsukaTalksTest.cpp
  LIBS mkdatalib test_support game_app test_game_support)
# The frame of both fights through the program's frame (the walk-in, the talks, the phases, the clear
# and the save, the no-damage achievement earned held unhurt and only hinted after a hit); the wins
# by keys alone are key_fights_tests'.
nuriha_test(NAME asuka_demo_tests LABEL asuka DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AsukaDemoTest.cpp
  LIBS mkdatalib gamehost test_support game_app
  DEPENDS nuriha Kantrel)
