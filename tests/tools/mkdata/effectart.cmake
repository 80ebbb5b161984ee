# The effect art: every cell the effects, the heroine's magic, the HUD and the map move read from the
# effect and small-shot sheets is drawn, with nothing of the placeholder left in it.
nuriha_test(NAME effectart_tests LABEL images
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EffectArtTest.cpp
  LIBS test_demo_support mkdatalib test_support game_app)
