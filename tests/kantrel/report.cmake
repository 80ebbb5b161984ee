# Music that cannot be played, named on standard error.
nuriha_test(NAME kantrel_report_tests LABEL review
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MusicFixtures.cpp ${CMAKE_CURRENT_LIST_DIR}/KantrelReportTest.cpp
  LIBS kantrel_obj audiogen)
