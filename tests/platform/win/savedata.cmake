nuriha_test(NAME savedata_platform_tests LABEL savedata
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AtomicFileTest.cpp
  LIBS platform)
