# The reason a whole-file write gives when it fails.
nuriha_test(NAME atomic_file_reason_tests LABEL review
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AtomicFileReasonTest.cpp
  LIBS platform)
