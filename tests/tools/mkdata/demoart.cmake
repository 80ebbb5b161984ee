# The demo art: the title, HUD, pause, game-over and heroine pictures drawn where the game reads them.
nuriha_test(NAME demoart_tests LABEL images ONE_PROCESS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DemoArtTest.cpp
  LIBS test_demo_support mkdatalib game_app)
