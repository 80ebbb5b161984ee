# The engine viewer's font modes.
nuriha_test(NAME engineview_font_tests LABEL gdifonts DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EngineViewFontTest.cpp
  LIBS platform)
