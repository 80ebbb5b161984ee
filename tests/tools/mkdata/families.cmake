# The demo data's images, fonts and sounds, read back through the engine's own decoders.
nuriha_test(NAME resources_families_tests LABEL resources
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ResourceFamiliesTest.cpp
  LIBS mkdatalib game_app)
