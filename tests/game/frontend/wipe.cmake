# The screen wipe's effects, frame by frame, on the real sprite batch.
nuriha_test(NAME clear_wipe_tests LABEL clear
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WipeTest.cpp
  LIBS game_app)
