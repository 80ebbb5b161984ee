nuriha_test(NAME sound_wave_test LABEL sound
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VelaWaveTest.cpp
  LIBS engine_core)
nuriha_fuzzer(NAME sound_wave_fuzz LABEL sound
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VelaWaveFuzzer.cpp
  LIBS engine_core platform
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/wave)

# Two builds of a stand-in decoder library, each in a folder of its own (never beside the program,
# which would then load it).
foreach(variant full nocreate)
  add_library(fake_decoder_${variant} MODULE ${CMAKE_CURRENT_LIST_DIR}/FakeDecoder.cpp)
  target_include_directories(fake_decoder_${variant} PRIVATE ${PROJECT_SOURCE_DIR})
  set_target_properties(fake_decoder_${variant} PROPERTIES
    OUTPUT_NAME Suzuran
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/decoder_${variant})
endforeach()
target_compile_definitions(fake_decoder_nocreate PRIVATE FAKE_DECODER_WITHOUT_CREATE)

nuriha_test(NAME sound_module_test LABEL sound
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VelaSoundTest.cpp
  LIBS engine_core packlib
  DEPENDS fake_decoder_full fake_decoder_nocreate
  DEFINITIONS
    FAKE_DECODER_DIR="${CMAKE_CURRENT_BINARY_DIR}/decoder_full"
    FAKE_DECODER_NOCREATE_DIR="${CMAKE_CURRENT_BINARY_DIR}/decoder_nocreate")
