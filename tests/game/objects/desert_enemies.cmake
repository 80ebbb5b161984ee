# Desert and snow enemies: the cactus, the sand monster, the antlion, the desert bird, the snowman, the
# snow child, the snow monster, the icicles and the snowball; the second executable plays them on the
# demo world's stages through the program's frame.
nuriha_test(NAME desert_enemies_tests LABEL enemies
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DesertSnowTest.cpp
  LIBS test_support game_app)
nuriha_test(NAME desert_enemies_demo_tests LABEL enemies
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DesertSnowDemoStageTest.cpp
  LIBS test_demo_support mkdatalib gamehost test_support game_app test_game_support)
