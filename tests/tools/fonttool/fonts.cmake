nuriha_test(NAME fonttool_tests LABEL fonts
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FontToolTest.cpp)
# The tests run the real program and read its files back with a reader of their own.
add_dependencies(fonttool_tests fonttool)
