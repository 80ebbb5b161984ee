# The reason a whole-file write gives when it fails.
nuriha_test(NAME atomic_file_reason_tests LABEL review
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AtomicFileReasonTest.cpp
  LIBS platform)
# Whole files within a bound, and only regular ones: the save files and the areas' files read through it.
nuriha_test(NAME whole_file_tests LABEL review
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WholeFileTest.cpp
  LIBS platform)
