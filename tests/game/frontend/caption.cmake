# A world-map frame with the cursor's stage caption drawn by the game's caption font, made from the
# demo data's fonts, pictures and stage list, through the real device and rasterizer.
nuriha_test(NAME worldmap_caption_tests LABEL fonts
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WorldMapCaptionTest.cpp
  LIBS mkdatalib test_support game_app test_demo_support test_engine_support)
