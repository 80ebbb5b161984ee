# Lifts and rails, the carried block, switch blocks, springs, spikes, breakable and hidden blocks; the
# second executable plays the demo world's stages 1-2, 1-3 and 1-5 with them through the program's frame
# and checks their demo art.
nuriha_test(NAME gimmicks_tests LABEL gimmicks
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LiftsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/BlocksTest.cpp
  LIBS test_support game_app)
nuriha_test(NAME gimmicks_demo_tests LABEL gimmicks
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/GimmicksDemoStageTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/GimmickArtTest.cpp
  LIBS test_demo_support mkdatalib gamehost test_support game_app test_game_support)
# The lifts that carry her, ridden through stage play's own frame.
nuriha_test(NAME lift_rides_tests LABEL review
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LiftRidesTest.cpp
  LIBS test_support game_app test_game_support)
