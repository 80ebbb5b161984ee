nuriha_test(NAME fonttool_tests LABEL fonts
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FontToolTest.cpp
  DEPENDS fonttool)
# The tests run the real program and read its files back with a reader of their own.
