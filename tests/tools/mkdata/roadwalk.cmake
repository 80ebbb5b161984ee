# A walk of the demo game's road over its data: doors, the reach of every stage's end from its start,
# what the stages place, and the world maps' stage nodes.
nuriha_test(NAME road_data_tests LABEL demogame
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RoadDataTest.cpp
  LIBS mkdatalib game_app)
