# Start on the title after each way back to it begins as a fresh program's start does, played through
# the program's frame on the demo data.
nuriha_test(NAME title_start_demo_tests LABEL polish DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TitleStartDemoTest.cpp
  LIBS mkdatalib gamehost test_support game_app
  DEPENDS nuriha Kantrel)
