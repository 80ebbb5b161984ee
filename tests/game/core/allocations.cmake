# The heap allocations of the program's own frame on the demo data set (title and stage 1-1), counted
# by alloccount: steady frames allocate nothing.
nuriha_test(NAME frame_allocation_tests LABEL perf DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FrameAllocationsTest.cpp
  LIBS alloccount mkdatalib gamehost test_support game_app)
add_dependencies(frame_allocation_tests Kantrel)
