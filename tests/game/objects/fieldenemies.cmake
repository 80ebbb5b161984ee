# The field enemies: the ice block, the archer, the prairie dog and its iron ball, the flying dog, the
# birds, the sword, the boxing rabbit and the hamster, their timelines on small worlds; their demo art;
# and the demo world's meadow (stage 1-2, area 3) played through the program's frame.
nuriha_test(NAME field_enemies_tests LABEL enemies
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FieldEnemiesTest.cpp
  LIBS game_app)
nuriha_test(NAME field_enemies_demo_tests LABEL enemies
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FieldEnemiesDemoStageTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/FieldEnemyArtTest.cpp
  LIBS test_demo_support mkdatalib gamehost test_support game_app test_game_support)
