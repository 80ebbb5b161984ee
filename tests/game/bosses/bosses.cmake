# The boss base: gauge, map and shot collision, and the building blocks of a boss's update; the pose
# table the bosses draw their figures from.
nuriha_test(NAME boss_base_tests LABEL bosses
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BossBaseTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/BossPoseTableTest.cpp
  LIBS game_app)
# The standard fight frame on a fake boss through stage play's frame.
nuriha_test(NAME fight_frame_tests LABEL bosses
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FightFrameTest.cpp
  LIBS test_support game_app test_game_support)
# The boss hall of the demo world's last stage and a fake boss fought there, through the program's
# frame.
nuriha_test(NAME boss_hall_demo_tests LABEL bosses DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BossHallDemoTest.cpp
  LIBS mkdatalib gamehost test_support game_app
  DEPENDS nuriha Kantrel)
