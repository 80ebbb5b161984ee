# The player shots and the staff swing; the swing also runs on the demo world's first stage.
nuriha_test(NAME shots_tests LABEL shots
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PlayerBulletTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/StaffSwingTest.cpp
  LIBS mkdatalib test_support game_app test_demo_support test_game_support)
