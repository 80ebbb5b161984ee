# The fight players' own tactics on a heroine set up by hand.
nuriha_test(NAME gamehost_tactics_tests LABEL playthrough
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SheepTacticsTest.cpp
  LIBS gamehost game_app)
