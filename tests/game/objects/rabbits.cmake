# Rabbits, hint signs, item blocks and arrows: the walk cycle, each rabbit's habit on small chip
# pictures, the signs' balloon and texts, the blocks' contents and bumps; and the demo world's stage
# 1-1 played through the program's frame with its sign, block and rabbits.
# A program of their own: the item blocks' suite "Blocks" stands on the rabbits' world here and on the
# goals' world in gimmicks_tests, two fixtures GoogleTest does not take under one suite name.
nuriha_test(NAME rabbits_tests LABEL rabbits PROGRAM rabbits
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RabbitsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/SignsTest.cpp
  LIBS game_app)
nuriha_test(NAME rabbits_demo_tests LABEL rabbits DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RabbitsDemoStageTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/RabbitArtTest.cpp
  LIBS test_demo_support mkdatalib gamehost test_support game_app test_game_support
  DEPENDS mkdata)
