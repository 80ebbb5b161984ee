# Mid-bosses: their defeats and endings, the gauge, the attack tables and the summons; the second
# executable plays the demo world's stage 1-5 through the program's frame from the desert room over
# the mid-boss's hall to the goal.
nuriha_test(NAME midbosses_tests LABEL midbosses
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MidBossesTest.cpp
  LIBS test_support game_app)
nuriha_test(NAME midbosses_demo_tests LABEL midbosses
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MidBossesDemoStageTest.cpp
  LIBS test_demo_support mkdatalib gamehost test_support game_app test_game_support)
# The attack patterns of the puncher, the cactus, the maid, the white witch, the giant rabbit and the
# skull frame by frame under a scripted random number, and the giant rabbit's map contact.
nuriha_test(NAME midboss_attacks_tests LABEL review
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MidBossAttacksReviewTest.cpp
  LIBS test_support game_app)
