# The demo game's auto-scrolling areas entered through their doors (or their stage's start) through
# the program's frame: she arrives alive, inside the map and inside the view.
nuriha_test(NAME scroll_arrival_demo_tests LABEL demogame
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ScrollArrivalDemoTest.cpp
  LIBS test_demo_support mkdatalib gamehost test_support game_app test_game_support)
