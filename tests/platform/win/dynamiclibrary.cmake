nuriha_test(NAME dynamic_library_tests LABEL music
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DynamicLibraryTest.cpp
  LIBS platform)
add_dependencies(dynamic_library_tests Kantrel)
