# The achievements raised from the game data.
nuriha_test(NAME achievements_tests LABEL achievements
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AchievementsTest.cpp
  LIBS game_app)

# The achievements screen and the archive room frame by frame.
nuriha_test(NAME achievement_screen_tests LABEL achievements
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AchievementScreenTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ArchiveRoomTest.cpp
  LIBS game_app)

# A page drawn from the demo data on the real device and read back.
nuriha_test(NAME achievement_draw_tests LABEL achievements
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AchievementScreenDrawTest.cpp
  LIBS mkdatalib test_support game_app test_demo_support test_engine_support)

# From the title into both screens through the program's frame and the real program.
nuriha_test(NAME archive_program_tests LABEL achievements DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ArchiveProgramTest.cpp
  LIBS mkdatalib gamehost test_support game_app
  DEPENDS nuriha Kantrel)

# Every shop and achievement text against the glyphs of the font it is drawn with.
nuriha_test(NAME shop_achievement_glyphs_tests LABEL review DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ShopAchievementGlyphsTest.cpp
  LIBS test_support game_app)
