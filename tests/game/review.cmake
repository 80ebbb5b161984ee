# Mends from the review of the game code: each case catches one fault or one reading of the rules
# (the sheep's knock-out tag, the invincibility stopped by a talk, object files with extreme numbers,
# the moon-shard sign's balloon, the staff roll's results, the boss walk-in from either side, unreadable
# save files, save counters at the ends of the int range, area and save files that never end or are no
# files, the item block's effect, the sheep butler's camera, the music room's columns).
nuriha_test(NAME review_game_tests LABEL review
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/objects/SheepTagReviewTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/objects/ExtremeNumbersReviewTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/objects/SignsReviewTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/objects/StaffRollReviewTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/objects/DarknessReviewTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/bosses/WalkInReviewTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/core/InvincibleStopReviewTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/frontend/UnreadableSaveReviewTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/frontend/SaveCountersReviewTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/core/AreaFileBoundsReviewTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/frontend/MusicRoomReviewTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/talk/EndingReviewTest.cpp
  LIBS test_support game_app test_game_support)
