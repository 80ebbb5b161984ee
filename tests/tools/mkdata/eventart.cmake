# The story's full-screen event pictures: drawn scenes in place of the placeholders.
nuriha_test(NAME eventart_tests LABEL images
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EventArtTest.cpp
  LIBS mkdatalib)
