# The heap allocations of the program's own frame on the demo data set (title and stage 1-1), counted
# by alloccount: steady frames allocate nothing.
nuriha_test(NAME frame_allocation_tests LABEL perf DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FrameAllocationsTest.cpp
  LIBS alloccount mkdatalib gamehost test_support game_app
  DEPENDS Kantrel)
# Which stage-object sheets a stage decodes at its start: the kind table against what every kind draws
# and makes on a floor of its own, and the stage's needs from its areas' object files.
nuriha_test(NAME stage_sheets_tests LABEL perf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/StageSheetsTest.cpp
  LIBS test_support game_app test_game_support)
# The same through the program's own frame on the demo data set: what the journey's stage starts
# decode, and that their play decodes none of the objects' sheets.
nuriha_test(NAME stage_sheets_demo_tests LABEL perf DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/StageSheetsDemoTest.cpp
  LIBS mkdatalib gamehost test_support game_app
  DEPENDS Kantrel)
