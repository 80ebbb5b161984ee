# Back at the title from a scrolled stage: the cursor sparks where a fresh start shows them, through
# the program's frame.
nuriha_test(NAME title_return_tests LABEL steps DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TitleReturnTest.cpp
  LIBS mkdatalib gamehost test_support game_app)
# Entering a stage from the world map sets the background layers' sizes the stage starts from.
nuriha_test(NAME worldmap_layers_tests LABEL steps
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WorldMapLayersTest.cpp
  LIBS game_app)
