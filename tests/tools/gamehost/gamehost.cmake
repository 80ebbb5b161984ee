# The fight players' own tactics on a heroine set up by hand.
nuriha_test(NAME gamehost_tactics_tests LABEL playthrough
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SheepTacticsTest.cpp
  LIBS gamehost game_app)
# What the fight player is told of Tubaki's fights, checked against the game itself: the drills come
# where and when they are foreseen, and the things she lets out go where their paths are guessed.
nuriha_test(NAME tubaki_tactics_tests LABEL playthrough
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TubakiTacticsTest.cpp
  LIBS gamehost test_support game_app test_game_support)
# What the mid-boss player is told of the mid-bosses, checked against the game itself: their shots come
# where and when they are foreseen, and what they let out goes where its path is guessed.
nuriha_test(NAME midboss_tactics_tests LABEL playthrough
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MidBossTacticsTest.cpp
  LIBS gamehost test_support game_app test_game_support)
# The late-fight player's climbing, by its own buttons, onto a thin ledge a full jump over her floor,
# and its weighing of a fall off a ledge against a hit to come.
nuriha_test(NAME late_fight_player_tests LABEL playthrough
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LateFightPlayerClimbTest.cpp ${CMAKE_CURRENT_LIST_DIR}/LateFightPlayerFallTest.cpp
  LIBS gamehost test_support game_app test_game_support)
# The players' recordings written as the program's input scripts.
nuriha_test(NAME pressed_script_tests LABEL playthrough
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PressedScriptTest.cpp
  LIBS gamehost game_app)
# What a whole game offers against what play records met, as the walker's tools list it.
nuriha_test(NAME play_coverage_tests LABEL playthrough
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PlayCoverageTest.cpp
  LIBS gamehost game_app)

# The development saves the walker is tried from, read back by the game's own slot reader.
nuriha_test(NAME development_saves_tests LABEL playthrough
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DevelopmentSavesTest.cpp
  LIBS gamehost test_support game_app)
