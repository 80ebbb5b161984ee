# The casters: wizards and jumping rabbits, their timelines, shots, windows and carried magics.
nuriha_test(NAME casters_tests LABEL casters
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CastersTest.cpp
  LIBS game_app)
