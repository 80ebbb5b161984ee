# The world map frame by frame through cWorldMap::Update, with the sprite batches, sounds and effects
# recorded through the stage services.
nuriha_test(NAME worldmap_tests LABEL worldmap
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WorldMapTest.cpp
  LIBS "$<LINK_GROUP:RESCAN,${NURIHA_ALL_LIBS}>")
