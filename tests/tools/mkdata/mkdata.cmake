# The demo data builder: staging, placement into loose files and archives, and the program.
nuriha_test(NAME resources_mkdata_tests LABEL resources
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MkdataTest.cpp
  LIBS mkdatalib packlib
  DEPENDS mkdata)
