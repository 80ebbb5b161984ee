# The LZSS decoder against the ring decoder it replaced.
nuriha_test(NAME lzss_ring_tests LABEL perf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LzssRingTest.cpp
  LIBS engine_core)
