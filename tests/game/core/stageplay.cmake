# Stage play frame by frame: passes, freezes, damage, miss, game over, pause and HUD.
nuriha_test(NAME stageplay_tests LABEL stageplay
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/StagePlayTest.cpp
  LIBS "$<LINK_GROUP:RESCAN,${NURIHA_ALL_LIBS}>")
