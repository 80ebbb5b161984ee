# Hina's chase: the start, the flights, the waits on the view and their mid-bosses, the hand-over and
# the clear on an empty stage, and the three talks of the chase.
nuriha_test(NAME hina_tests LABEL hina DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HinaTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../talk/HinaTalksTest.cpp
  LIBS test_support game_app test_game_support)
# The chase through the program's frame, from the title's start through the boss hall of 1-6.
nuriha_test(NAME hina_demo_tests LABEL hina DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HinaDemoTest.cpp
  LIBS mkdatalib gamehost test_support game_app
  DEPENDS nuriha Kantrel)
