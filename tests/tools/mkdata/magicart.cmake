# The magics' icons and explanation panels: a name and a symbol of its own for each of the 30.
nuriha_test(NAME magicart_tests LABEL polish ONE_PROCESS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MagicArtTest.cpp
  LIBS test_demo_support mkdatalib)
