# A device whose frames nobody sees: what a read sees, and what is left undrawn.
nuriha_test(NAME unseen_frames_device_tests LABEL review
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/UnseenFramesTest.cpp
  LIBS platform)
