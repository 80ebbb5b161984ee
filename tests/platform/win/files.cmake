# The file stand-in: case-insensitive lookup, encodings, handles and file times.
nuriha_test(NAME pack_platform_files_test LABEL pack
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FilesTest.cpp
  LIBS platform packlib)
