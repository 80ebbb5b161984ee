# The title scene on the real engine modules, and the real program started on its title.
nuriha_test(NAME title_tests LABEL title DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TitleTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TitleProgramTest.cpp
  LIBS game_app test_game_support
  DEPENDS nuriha mkdata Kantrel)
