# The route player that records the play-throughs: it walks from a new game through the first stages
# without a miss, and the real program replays what it pressed to the same save files; and the
# stages of the later worlds with their moon shards, each from saves that have cleared the stages before
# it, a table of stages (3-7's chase after Hina won by the late-fight player it hands the arena to, 4-7's
# Asuka's rematch, whose fall opens world 5).
nuriha_test(NAME route_walker_tests LABEL playthrough DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RoutePlayerTest.cpp ${CMAKE_CURRENT_LIST_DIR}/RoutePlayerWorldsTest.cpp
  LIBS gamehost test_support game_app)

# The recorder's check (a kept segment is what it still makes) and refresh (a segment's kept keys from
# new start saves, its saves written only when its expectations hold), on two short segments.
nuriha_test(NAME route_recorder_tests LABEL playthrough DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RouteRecorderTest.cpp
  LIBS gamehost test_support game_app)
