nuriha_test(NAME savedata_folder_tests LABEL savedata
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SaveFolderTest.cpp
  LIBS game_app
  DEPENDS nuriha)
