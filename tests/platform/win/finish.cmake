# The head of a long regular file within a bound, for the save files' reader.
nuriha_test(NAME file_head_tests LABEL finish
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FileHeadTest.cpp
  LIBS platform)
