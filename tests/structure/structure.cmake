nuriha_test(NAME layering_tests LABEL structure
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LayeringTest.cpp)
nuriha_test(NAME stage_services_rule_tests LABEL structure
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/StageServicesRuleTest.cpp)

# The libraries' unity batches (NURIHA_UNITY): no two files of a batch define one file-local name,
# and no file leaves a macro a later file of its batch uses. A clash that compiles would otherwise
# go unseen: a call picking the other file's helper.
find_package(Python3 COMPONENTS Interpreter)
if(NURIHA_UNITY AND Python3_Interpreter_FOUND)
  add_test(NAME unity_batches
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/unity-clashes.py ${CMAKE_BINARY_DIR})
  set_tests_properties(unity_batches PROPERTIES LABELS structure)
endif()

# The test tools' players name every kind they meet by the game's own names, never as a number.
nuriha_test(NAME tool_kinds_tests LABEL structure
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ToolKindsTest.cpp)

# The demo levels place every object and boss by the game's own kind names, never as a number.
nuriha_test(NAME level_kinds_tests LABEL structure
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LevelKindsTest.cpp)
