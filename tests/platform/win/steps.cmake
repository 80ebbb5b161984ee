# The window's activation and the screen saver: held off only while the window is active.
nuriha_test(NAME window_screen_saver_tests LABEL steps
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WindowScreenSaverTest.cpp
  LIBS platform
  OWN_PROCESS WindowScreenSaverTest)
