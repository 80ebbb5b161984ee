# Where the real program's threads run: programs the tests start side by side on processors of their
# own, a program started on a set of processors inside it; the harness's processor claims.
nuriha_test(NAME program_processors_tests LABEL playthrough DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProgramProcessorsTest.cpp
  LIBS test_support
  DEPENDS nuriha Kantrel)
