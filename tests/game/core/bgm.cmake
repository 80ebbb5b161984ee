# The game's music binding and track table.
add_library(KantrelWithoutUninitialize SHARED ${CMAKE_CURRENT_LIST_DIR}/KantrelWithoutUninitialize.cpp)
target_include_directories(KantrelWithoutUninitialize PRIVATE ${PROJECT_SOURCE_DIR})
set_target_properties(KantrelWithoutUninitialize PROPERTIES CXX_VISIBILITY_PRESET hidden)

nuriha_test(NAME bgm_tests LABEL music
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BgmTest.cpp
    ${PROJECT_SOURCE_DIR}/tests/kantrel/MusicFixtures.cpp
  LIBS audiogen game_app
  DEPENDS Kantrel KantrelWithoutUninitialize)

if(EXISTS ${PROJECT_SOURCE_DIR}/platform/sound/SoundDevice.h)
  nuriha_test(NAME bgm_mixer_tests LABEL music
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/BgmMixerTest.cpp
      ${PROJECT_SOURCE_DIR}/tests/kantrel/MusicFixtures.cpp
    LIBS audiogen game_app
    DEPENDS Kantrel)
endif()

# A stage started as the scenes start it plays its track.
if(EXISTS ${PROJECT_SOURCE_DIR}/platform/sound/SoundDevice.h)
  nuriha_test(NAME stage_music_tests LABEL music
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/StageMusicTest.cpp
      ${PROJECT_SOURCE_DIR}/tests/kantrel/MusicFixtures.cpp
    LIBS audiogen mkdatalib test_support game_app test_demo_support test_game_support
    DEPENDS Kantrel)
endif()
