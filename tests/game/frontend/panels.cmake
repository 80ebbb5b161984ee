# The options and key-configuration screens each on their own panel of the settings sheet.
nuriha_test(NAME config_panels_tests LABEL demogame
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ConfigPanelsTest.cpp
  LIBS game_app)
