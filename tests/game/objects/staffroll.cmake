# The camera triggers, the darkness and the staff roll: the objects alone, and the demo world's dark
# area and staff-roll area played through the program's frame.
nuriha_test(NAME staffroll_tests LABEL staffroll
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SceneObjectsTest.cpp
  LIBS game_app)
nuriha_test(NAME staffroll_demo_tests LABEL staffroll DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/StaffRollDemoTest.cpp
  LIBS mkdatalib gamehost test_support game_app
  DEPENDS nuriha Kantrel)
