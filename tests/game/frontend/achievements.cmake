# The achievements raised from the game data.
nuriha_test(NAME achievements_tests LABEL achievements
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AchievementsTest.cpp
  LIBS game_app)
