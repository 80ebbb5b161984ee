# Casting the heroine's magics: the start of every cast, the guards, the held casts, the stage-wide
# magics and the invincibility's music; the demo world's stage 1-2 played through the program's frame
# with the real music library on the mixer.
nuriha_test(NAME magic_tests LABEL magic
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MagicCastTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/MagicStageTest.cpp
  LIBS test_support game_app test_game_support)

if(EXISTS ${PROJECT_SOURCE_DIR}/platform/sound/SoundDevice.h)
  nuriha_test(NAME magic_demo_tests LABEL magic
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/MagicDemoRunTest.cpp
      ${PROJECT_SOURCE_DIR}/tests/kantrel/MusicFixtures.cpp
    LIBS test_demo_support audiogen mkdatalib gamehost test_support game_app test_game_support
    DEPENDS Kantrel)
endif()
