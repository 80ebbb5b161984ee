# The pause menu's and the achievements page's cursors: our words and frames in the middle of the
# rectangles the game fixes for them.
nuriha_test(NAME menucursorart_tests LABEL finish ONE_PROCESS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MenuCursorArtTest.cpp
  LIBS test_demo_support mkdatalib)
