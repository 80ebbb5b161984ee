# The heroine's movement and collision, driven through the stage harness; the last file plays the demo
# world's first stage.
nuriha_test(NAME player_tests LABEL player
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PlayerMovementTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PlayerCollisionTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PlayerDemoStageTest.cpp
  LIBS mkdatalib test_support game_app test_demo_support test_game_support)
