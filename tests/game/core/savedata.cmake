nuriha_test(NAME savedata_folder_tests LABEL savedata
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SaveFolderTest.cpp
  LIBS "$<LINK_GROUP:RESCAN,${NURIHA_ALL_LIBS}>")
add_dependencies(savedata_folder_tests nuriha)
