# Hazards and field gimmicks: extending spikes, the burner, quicksand, snow, the spawner, wind, the spike
# ball and the thrown armour; the second executable plays them on the demo world's stages through the
# program's frame.
nuriha_test(NAME hazards_tests LABEL hazards
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HazardsTest.cpp
  LIBS test_support game_app)
nuriha_test(NAME hazards_demo_tests LABEL hazards
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HazardsDemoStageTest.cpp
  LIBS test_demo_support mkdatalib gamehost test_support game_app test_game_support)
