# Stage play frame by frame: passes, freezes, damage, miss, game over, pause and HUD.
nuriha_test(NAME stageplay_tests LABEL stageplay
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/StagePlayTest.cpp
  LIBS game_app)
# The demo world's first stage played headless through the program's frame, with PNG read-back.
nuriha_test(NAME stageplay_demo_tests LABEL stageplay
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/StagePlayDemoRunTest.cpp
  LIBS test_demo_support mkdatalib gamehost test_support game_app test_game_support)
