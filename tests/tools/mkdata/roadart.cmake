# The pictures on the demo's road: doors, goals, checkpoint, moon shard, stage clear, screen wipe,
# world pictures and the options' and key configuration's panels drawn where the game reads them.
nuriha_test(NAME roadart_tests LABEL demogame ONE_PROCESS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RoadArtTest.cpp
  LIBS test_demo_support mkdatalib game_app)
