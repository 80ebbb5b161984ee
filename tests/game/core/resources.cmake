# Stage list and stage roots, read from the demo data builder's own output.
nuriha_test(NAME resources_stage_tests LABEL resources
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/StageListTest.cpp
  LIBS mkdatalib game_app)
nuriha_fuzzer(NAME stage_list_fuzzer LABEL resources
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/StageListFuzzer.cpp
  LIBS game_app
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/stage_list)
# The resource tables, the start-up load over the demo data and the event pictures. The cases share
# the data the program builds once (seconds of work, longer under the sanitizers): one process.
nuriha_test(NAME resources_tables_tests LABEL resources ONE_PROCESS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameResourcesTest.cpp
  LIBS test_demo_support mkdatalib game_app test_game_support)
