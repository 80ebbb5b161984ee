# Save files longer than the reader's bound keep what their lines hold, the slot and the global file.
nuriha_test(NAME long_save_tests LABEL finish
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LongSaveTest.cpp
  LIBS game_app)

# Through the program's frame on the demo data from an empty save: the pause menu's retries counted
# into the slot and judged at the normal clear, and a moon shard taken before a quit to the title not
# brought back by the next stage's checkpoint.
nuriha_test(NAME finish_play_tests LABEL finish DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RetryCountTest.cpp ${CMAKE_CURRENT_LIST_DIR}/CheckpointShardTest.cpp
  LIBS mkdatalib gamehost test_support game_app
  DEPENDS nuriha Kantrel)
