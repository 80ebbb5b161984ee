# No labelled placeholder is seen in play: the demo game played through the program's frame with the
# full demo data, every drawn cell compared with its sheet's placeholder. One program per suite on the
# shared demo data; one CTest test per world, and one for the screens around the stages.
# Its own code is a third of its time (every drawn cell compared with its placeholder pixel by pixel),
# so it is compiled at the libraries' level, not the test programs' (and without their precompiled
# headers, which belong to that level).
add_executable(placeholder_audit_tests ${CMAKE_CURRENT_LIST_DIR}/PlaceholderAuditTest.cpp)
nuriha_test_started(placeholder_audit_tests)
target_link_libraries(placeholder_audit_tests PRIVATE mkdatalib gamehost game_app test_support GTest::gtest_main)
foreach(world RANGE 1 8)
  add_test(NAME placeholder_audit_world${world}
           COMMAND placeholder_audit_tests --gtest_filter=Stages/PlaceholderAudit.*/World${world}_*
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(placeholder_audit_world${world} PROPERTIES LABELS demogame FIXTURES_REQUIRED demo_data)
endforeach()
add_test(NAME placeholder_audit_screens
         COMMAND placeholder_audit_tests --gtest_filter=PlaceholderAuditScreens.*
         WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(placeholder_audit_screens PROPERTIES LABELS demogame FIXTURES_REQUIRED demo_data)
