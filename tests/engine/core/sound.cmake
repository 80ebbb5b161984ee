nuriha_test(NAME sound_wave_test LABEL sound
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VelaWaveTest.cpp
  LIBS engine_core)
nuriha_fuzzer(NAME sound_wave_fuzz LABEL sound
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VelaWaveFuzz.cpp
  LIBS engine_core platform
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/wave)
