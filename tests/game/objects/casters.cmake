# The casters: wizards and jumping rabbits, their timelines, shots, windows and carried magics.
nuriha_test(NAME casters_tests LABEL casters
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CastersTest.cpp
  LIBS game_app)
# The demo world's stage 1-5 through the program's frame: a wizard's fire shot costs a heart, and the
# staff knocks a wizard's magic out as an orb that she takes.
nuriha_test(NAME casters_demo_tests LABEL casters
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WizardsDemoStageTest.cpp
  LIBS test_demo_support mkdatalib gamehost test_support game_app test_game_support)
