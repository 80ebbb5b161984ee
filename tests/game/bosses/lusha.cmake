# Lusha: her fills, Falilina's orb, the phase ends, the capture, the counter, the first scene, the end
# after the epilogue and her cells on a bare stage, and the four talks of her fight.
nuriha_test(NAME lusha_tests LABEL lusha DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LushaTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../talk/LushaTalksTest.cpp
  LIBS test_support game_app)
# Her fight through the program's frame, from the boss hall of 1-6 out through her door.
nuriha_test(NAME lusha_demo_tests LABEL lusha DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LushaDemoTest.cpp
  LIBS mkdatalib gamehost test_support game_app
  DEPENDS nuriha Kantrel)
