# What the demo's road offers against what the game gives for it: moon shards, their hint signs, the
# meetings' mid-boss doors and the hearts in the bosses' arenas.
nuriha_test(NAME road_fairness_tests LABEL polish
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RoadFairnessTest.cpp
  LIBS mkdatalib gamehost test_support game_app)
