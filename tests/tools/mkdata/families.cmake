# The demo data's images, fonts and sounds, read back through the engine's own decoders.
nuriha_test(NAME resources_families_tests LABEL resources
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ResourceFamiliesTest.cpp
  LIBS mkdatalib game_app)
# The families a test program keeps between its cases (tests/support/FamilyCache.h).
nuriha_test(NAME family_cache_tests LABEL resources
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FamilyCacheTest.cpp
  LIBS test_demo_support mkdatalib)
