# The late fights won with keys alone: the chase after Hina, the dark Hina to the normal ending, Lusha
# through all her phases, and the dark copies to Falilina's results. From the arena's door on only
# the held buttons steer the game; each fight is a CTest test of its own.
nuriha_test(NAME late_fights_keys_tests LABEL playthrough DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LateFightsKeysTest.cpp
  LIBS mkdatalib gamehost test_support game_app
  DEPENDS nuriha Kantrel)
