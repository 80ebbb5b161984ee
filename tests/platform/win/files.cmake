# The file stand-in: case-insensitive lookup, encodings, handles and file times.
nuriha_test(NAME pack_platform_files_test LABEL pack
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FilesTest.cpp
  LIBS platform packlib)
# Surface memory: zeroed blocks, the shared 2 MB pages of the smaller textures.
nuriha_test(NAME platform_page_memory_tests LABEL perf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PageMemoryTest.cpp
  LIBS platform)
