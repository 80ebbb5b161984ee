# The demo world's area files and map pictures.
nuriha_test(NAME area_mkdata_tests LABEL area
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapDataTest.cpp
  LIBS test_demo_support mkdatalib)
# The bosses' arenas: a way up from the floor to every point where a boss holds still high up.
nuriha_test(NAME arena_reach_tests LABEL demogame
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ArenaReachTest.cpp
  LIBS mkdatalib)
