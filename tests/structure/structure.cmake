nuriha_test(NAME layering_tests LABEL structure
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LayeringTest.cpp)
