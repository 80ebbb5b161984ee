# Fonts drawn straight into pixels, and the atlases font sprites render from them.
nuriha_test(NAME gdifonts_tests LABEL gdifonts
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/GdiFontTest.cpp
  LIBS engine_runtime test_engine_support)
