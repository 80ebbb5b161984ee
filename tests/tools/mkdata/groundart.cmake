# The worlds' grounds: a chip sheet of its own for each world, each drawn its own way.
nuriha_test(NAME groundart_tests LABEL polish ONE_PROCESS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/GroundArtTest.cpp
  LIBS test_demo_support mkdatalib game_core)
