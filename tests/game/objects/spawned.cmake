# What the bosses release: the bat, the crystal and the dark copies.
nuriha_test(NAME spawned_tests LABEL midbosses
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BossSpawnedTest.cpp
  LIBS game_app)
nuriha_test(NAME spawned_art_tests LABEL midbosses
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpawnedArtTest.cpp
  LIBS mkdatalib test_support game_app)
