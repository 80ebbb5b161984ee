# The world map frame by frame through cWorldMap::Update, with the sprite batches, sounds and effects
# recorded through the stage services.
nuriha_test(NAME worldmap_tests LABEL worldmap
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WorldMapTest.cpp
  LIBS game_app)

# From a cleared stage over the map into the next one, with the demo data's stage list and areas.
nuriha_test(NAME worldmap_demo_tests LABEL worldmap
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WorldMapDemoTest.cpp
  LIBS mkdatalib test_support game_app test_demo_support test_game_support)

# The journey through the program's own frame: the title's start, stage 1-1 to its goal, the clear, the
# world map and stage 1-2, with PNG read-back of each milestone.
nuriha_test(NAME journey_tests LABEL worldmap DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/JourneyTest.cpp
  LIBS mkdatalib gamehost test_support game_app test_game_support
  DEPENDS nuriha Kantrel)
