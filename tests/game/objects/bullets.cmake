# Enemy shots: the generic shot's patterns, looks and wall crawler, the shot variants, and the demo
# world's stage 1-3 with its crawlers and wind played through the program's frame, and the shots' demo art.
nuriha_test(NAME bullets_tests LABEL bullets
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EnemyBulletTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/EnemyShotVariantsTest.cpp
  LIBS game_app)
nuriha_test(NAME bullets_demo_tests LABEL bullets
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BulletsDemoStageTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ShotArtTest.cpp
  LIBS test_demo_support mkdatalib gamehost test_support game_app test_game_support)
# The shots' waves, homing, spinning and doubling looks, the homing field and the lance.
nuriha_test(NAME shot_edges_tests LABEL review
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EnemyShotEdgesTest.cpp
  LIBS test_support game_app)
