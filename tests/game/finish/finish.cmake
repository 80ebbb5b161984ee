# Save files longer than the reader's bound keep what their lines hold, the slot and the global file.
nuriha_test(NAME long_save_tests LABEL finish
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LongSaveTest.cpp
  LIBS game_app)
