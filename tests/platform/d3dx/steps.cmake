# The X-file objects' data lock.
nuriha_test(NAME xfile_lock_tests LABEL steps
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/XFileLockTest.cpp
  LIBS platform)
