# The one text codec.
nuriha_test(NAME platform_text_tests LABEL structure
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TextCodecTest.cpp
  LIBS platform)
