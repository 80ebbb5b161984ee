# The platform's PNG module: its writers against its reader.
nuriha_test(NAME platform_png_tests LABEL structure
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PngCodecTest.cpp
  LIBS platform)
