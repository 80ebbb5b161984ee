# The real program over the journey's keys with save, key-map and area files that are FIFOs, endless
# devices, or saves whose counters stand at the int range's end: it plays on, and says what it passed by.
nuriha_test(NAME hostile_files_program_tests LABEL review DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HostileFilesProgramTest.cpp
  LIBS test_support
  DEPENDS nuriha Kantrel)
