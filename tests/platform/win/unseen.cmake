# Which runs nobody watches: their devices draw only what is read.
nuriha_test(NAME unseen_run_tests LABEL review
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/UnseenRunTest.cpp
  LIBS platform)
