# The play record of a run: the factory's kind counts, the talks shown and the shops opened.
nuriha_test(NAME play_record_tests LABEL playthrough
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PlayRecordTest.cpp
  LIBS game_app)
