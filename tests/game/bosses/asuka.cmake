# Asuka's two bosses: their patterns, phases, idle choice, touch and cells on a small stage, and the
# four talks of her fights.
nuriha_test(NAME asuka_tests LABEL asuka DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AsukaTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../talk/AsukaTalksTest.cpp
  LIBS mkdatalib test_support game_app test_game_support)
# Both fights through the program's frame, from the title's start through the boss hall of 1-6.
nuriha_test(NAME asuka_demo_tests LABEL asuka DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AsukaDemoTest.cpp
  LIBS mkdatalib gamehost test_support game_app)
add_dependencies(asuka_demo_tests nuriha Kantrel)
