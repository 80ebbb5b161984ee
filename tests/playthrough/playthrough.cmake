# The routes' play-throughs: every segment folder tests/playthrough/<route>/<segment>/ that holds a
# segment.txt is replayed by the real program as its own test, playthrough_<route>_<segment>
# (tools/gamehost/RouteFiles.h tells what a segment holds; the recorder reads the same files). Each
# leaves its play record, last frame and ending saves in the build's tests/playthrough/records/; the
# coverage test then reads the records of all segments.

nuriha_test(NAME route_files_tests LABEL playthrough
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RouteFilesTest.cpp
  LIBS gamehost game_app)

# The driver: a GoogleTest program of its own main, which takes the segment from its command line.
add_executable(route_replay_tests ${CMAKE_CURRENT_LIST_DIR}/RouteReplayTest.cpp)
nuriha_test_program(route_replay_tests)
target_link_libraries(route_replay_tests PRIVATE gamehost test_support game_app GTest::gtest)
add_dependencies(route_replay_tests nuriha Kantrel)

set(NURIHA_ROUTE_RECORDS ${CMAKE_BINARY_DIR}/tests/playthrough/records)
file(GLOB route_segment_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*/*/segment.txt)
list(SORT route_segment_files)
set(route_segments "")
foreach(segment_file ${route_segment_files})
  get_filename_component(segment_dir ${segment_file} DIRECTORY)
  get_filename_component(segment ${segment_dir} NAME)
  get_filename_component(route_dir ${segment_dir} DIRECTORY)
  get_filename_component(route ${route_dir} NAME)
  set(name ${route}_${segment})
  add_test(NAME playthrough_${name}
    COMMAND route_replay_tests --gtest_filter=Segment.* --segment=${segment_dir} --name=${name}
            --records=${NURIHA_ROUTE_RECORDS})
  set_tests_properties(playthrough_${name} PROPERTIES
    LABELS playthrough FIXTURES_REQUIRED demo_data FIXTURES_SETUP route_records
    SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
  list(APPEND route_segments ${name})
endforeach()

# Every kind of the factory's rows constructed, every talk shown and every shop opened over all the
# segments together; it lists what no segment met. Run by hand:
#   build-test/bin/route_replay_tests --gtest_filter=Coverage.* --records=build-test/tests/playthrough/records \
#     --segments=route1_01-journey,...
option(NURIHA_ROUTE_COVERAGE "Run the coverage check over the routes' segments" ON)
list(JOIN route_segments "," route_segment_list)
add_test(NAME playthrough_coverage
  COMMAND route_replay_tests --gtest_filter=Coverage.* --records=${NURIHA_ROUTE_RECORDS}
          --segments=${route_segment_list})
set_tests_properties(playthrough_coverage PROPERTIES
  LABELS playthrough FIXTURES_REQUIRED "demo_data;route_records" SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
if(NOT NURIHA_ROUTE_COVERAGE)
  set_tests_properties(playthrough_coverage PROPERTIES DISABLED TRUE)
endif()
