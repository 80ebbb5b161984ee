# The world map's demo data: its sheet and world pictures, and the captions of the demo world's stages.
nuriha_test(NAME worldmap_data_tests LABEL worldmap
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WorldMapDataTest.cpp
  LIBS test_demo_support mkdatalib game_app)
