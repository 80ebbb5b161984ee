# The options and key-configuration screens frame by frame, keys and pads scripted through the
# engine's input module.
nuriha_test(NAME options_tests LABEL options
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/OptionsTest.cpp
  LIBS game_app)

# From the title into both screens and a game, through the program's frame and the real program.
nuriha_test(NAME options_program_tests LABEL options DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/OptionsProgramTest.cpp
  LIBS mkdatalib gamehost test_support game_app
  DEPENDS nuriha Kantrel)
