# The rivals' sheets: a figure in every cell the bosses, their dark copies and companions read.
nuriha_test(NAME bossart_tests LABEL images ONE_PROCESS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BossArtTest.cpp
  LIBS test_demo_support mkdatalib test_support game_app)
