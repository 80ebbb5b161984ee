# The world map frame by frame through cWorldMap::Update, with the sprite batches, sounds and effects
# recorded through the stage services.
nuriha_test(NAME worldmap_tests LABEL worldmap
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WorldMapTest.cpp
  LIBS "$<LINK_GROUP:RESCAN,${NURIHA_ALL_LIBS}>")

# From a cleared stage over the map into the next one, with the demo data's stage list and areas.
nuriha_test(NAME worldmap_demo_tests LABEL worldmap
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WorldMapDemoTest.cpp
  LIBS mkdatalib test_support "$<LINK_GROUP:RESCAN,${NURIHA_ALL_LIBS}>")
