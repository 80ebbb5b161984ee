# The real program with and without a screenshot (a device that draws every frame, one that draws only
# what is read): the same saves.
nuriha_test(NAME unseen_program_tests LABEL review DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/UnseenProgramTest.cpp
  LIBS test_support
  DEPENDS nuriha Kantrel)
