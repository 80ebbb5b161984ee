# What earns achievements 45 and 46 (Falilina's copies fallen, a credit picture of the staff roll
# broken), and the last entry and the gallery cells they open.
nuriha_test(NAME achievement_awards_tests LABEL polish
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AchievementAwardsTest.cpp
  LIBS test_support game_app)
# Entry 46 earned in the demo game by keys: a credit picture of 1-6's staff roll broken before its
# results, through the program's frame.
nuriha_test(NAME achievement_awards_demo_tests LABEL polish DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/StaffRollBreakDemoTest.cpp
  LIBS mkdatalib gamehost test_support game_app
  DEPENDS nuriha Kantrel)
