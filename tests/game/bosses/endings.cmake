# The dark Hina (the decision, its achievements and save, the flash, the staff roll, phases and
# patterns), Falilina's last scene, and the talks before the dark Hina's fight and after it.
nuriha_test(NAME endings_tests LABEL endings DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/Hina02Test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/FalilinaTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../talk/EndingTalksTest.cpp
  LIBS test_support game_app)
# The dark Hina, both endings and Falilina's results through the program's frame, from the title's
# start through the boss hall of 1-6.
nuriha_test(NAME endings_demo_tests LABEL endings DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EndingDemoTest.cpp
  LIBS mkdatalib gamehost test_support game_app
  DEPENDS nuriha Kantrel)
