# The demo's later worlds: the mid-bosses' halls against their doors, and the moon tower climbed through
# the program's frame.
nuriha_test(NAME lateworlds_demo_tests LABEL demogame
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LateWorldsTest.cpp
  LIBS test_demo_support mkdatalib gamehost test_support game_app)
