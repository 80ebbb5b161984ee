# The X-file reader on reference chains far deeper than any model.
nuriha_test(NAME xfile_chain_tests LABEL review
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/XFileChainTest.cpp
  LIBS platform)
