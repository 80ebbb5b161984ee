# Damaged data files named on standard error.
nuriha_test(NAME damage_report_tests LABEL review
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VelaReportTest.cpp
  LIBS engine_core packlib)
