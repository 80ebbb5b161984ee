# The X-file reader and the mesh helpers of the model loader.
nuriha_test(NAME xfile_reader_tests LABEL xfile
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/XFileTest.cpp ${CMAKE_CURRENT_LIST_DIR}/XFileTestWriter.cpp
  LIBS platform)
nuriha_test(NAME xfile_mesh_tests LABEL xfile
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/XMeshTest.cpp ${CMAKE_CURRENT_LIST_DIR}/XFileTestWriter.cpp
  LIBS platform)
nuriha_fuzzer(NAME xfile_reader_fuzz LABEL xfile
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/XFileReaderFuzzer.cpp
  LIBS platform
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/xfile)
nuriha_fuzzer(NAME xfile_mesh_fuzz LABEL xfile
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/XMeshFuzzer.cpp
  LIBS platform
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/xfile)
