# Checkpoints, goals, the shop entrance, doors and the pick-up items; the last file plays the demo
# world's first stage from its start to its goal.
nuriha_test(NAME goals_tests LABEL goals
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/GoalsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PickupItemsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/GoalsDemoStageTest.cpp
  LIBS mkdatalib test_support game_app test_demo_support test_game_support)
