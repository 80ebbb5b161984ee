# The engine's switch for frames nobody sees.
nuriha_test(NAME vela3d_unseen_tests LABEL review
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/Vela3DUnseenTest.cpp
  LIBS engine_runtime)
