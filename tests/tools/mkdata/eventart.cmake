# The story's full-screen event pictures: drawn scenes in place of the placeholders.
nuriha_test(NAME eventart_tests LABEL images ONE_PROCESS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EventArtTest.cpp
  LIBS test_demo_support mkdatalib)
