# The mid-bosses' halls of worlds 4-6 and 8 won with keys alone from the hall's door through the program's
# frame, each its own test.
nuriha_test(NAME midboss_keys_tests LABEL playthrough DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MidBossHallsKeysTest.cpp
  LIBS mkdatalib gamehost test_support game_app
  DEPENDS nuriha Kantrel)
