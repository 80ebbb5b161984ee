# Castle enemies and fixtures, angels, the sheep butler and the sheep pen; the second executable plays
# the demo world's tower (stage 1-6) and the lake's upward scroll (1-4) through the program's frame and
# checks their demo art.
nuriha_test(NAME castle_tests LABEL castle
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CastleTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AngelsSheepTest.cpp
  LIBS test_support game_app test_game_support)
nuriha_test(NAME castle_demo_tests LABEL castle
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CastleDemoStageTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/CastleArtTest.cpp
  LIBS test_demo_support mkdatalib gamehost test_support game_app test_game_support)
