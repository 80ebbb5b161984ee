nuriha_test(NAME sound_mixer_test LABEL sound
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MixerTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/BufferTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/OutputTest.cpp
  LIBS platform)
