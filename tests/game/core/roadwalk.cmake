# A walk of the demo game's road through the program's frame: every area of every stage entered as play
# enters it. One program on the shared demo data; one CTest test per world so that they run side by side.
add_executable(road_walk_tests ${CMAKE_CURRENT_LIST_DIR}/RoadWalkTest.cpp)
nuriha_test_program(road_walk_tests)
target_link_libraries(road_walk_tests PRIVATE mkdatalib gamehost game_app test_support GTest::gtest_main)
foreach(world RANGE 1 8)
  add_test(NAME road_walk_world${world}
           COMMAND road_walk_tests --gtest_filter=Stages/RoadWalk.*/World${world}_*
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(road_walk_world${world} PROPERTIES LABELS demogame FIXTURES_REQUIRED demo_data)
endforeach()
