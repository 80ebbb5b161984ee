# The approach before each boss's first talk, with the heroine jumping toward the boss from her start:
# her own keys move her while play runs, and the walk-in and the talk wait until she stands.
nuriha_test(NAME approach_steps_tests LABEL steps
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ApproachStepsTest.cpp
  LIBS test_support game_app test_game_support)
