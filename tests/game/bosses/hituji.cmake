# The sheep butler's counting game: the count, chimes, counter, walk-in and clear on a small stage,
# and the two talks around it.
nuriha_test(NAME hituji_tests LABEL lusha
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HitujiTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../talk/HitujiTalksTest.cpp
  LIBS test_support game_app test_game_support)
# The game through the program's frame, from the title's start through the boss hall of 1-6.
nuriha_test(NAME hituji_demo_tests LABEL lusha DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HitujiDemoTest.cpp
  LIBS mkdatalib gamehost test_support game_app
  DEPENDS nuriha Kantrel)
