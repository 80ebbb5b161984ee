# What the bosses release: the bat, the crystal and the dark copies on small worlds; their demo art;
# and the dark copies released by a stand-in for the last boss through the program's frame.
nuriha_test(NAME spawned_tests LABEL midbosses
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BossSpawnedTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DarkCopiesTest.cpp
  LIBS game_app)
nuriha_test(NAME spawned_art_tests LABEL midbosses
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpawnedArtTest.cpp
  LIBS test_demo_support mkdatalib test_support game_app)
nuriha_test(NAME dark_copies_demo_tests LABEL midbosses DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DarkCopiesDemoTest.cpp
  LIBS mkdatalib gamehost test_support game_app
  DEPENDS nuriha Kantrel)
