# The music library: its parts linked in directly, and the built shared object loaded as the game does.
nuriha_test(NAME kantrel_tests LABEL music
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MusicFixtures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileLookupTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OggDecoderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CKantrelTest.cpp
  LIBS kantrel_obj audiogen)

nuriha_test(NAME kantrel_library_tests LABEL music
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MusicFixtures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KantrelLibraryTest.cpp
  LIBS audiogen packlib platform
  DEPENDS Kantrel)

add_test(NAME kantrel_exports_only_four
  COMMAND ${CMAKE_COMMAND} -DLIB=$<TARGET_FILE:Kantrel> -P ${CMAKE_CURRENT_LIST_DIR}/CheckExports.cmake.txt)
set_tests_properties(kantrel_exports_only_four PROPERTIES LABELS music)

nuriha_fuzzer(NAME kantrel_ogg_fuzz LABEL music
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/OggDecoderFuzzer.cpp ${CMAKE_CURRENT_LIST_DIR}/VorbisOpenCount.cpp
    ${PROJECT_SOURCE_DIR}/kantrel/OggDecoder.cpp ${PROJECT_SOURCE_DIR}/kantrel/SubFile.cpp
  LIBS PkgConfig::VORBIS
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/ogg)
nuriha_fuzzer(NAME kantrel_lookup_fuzz LABEL music
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FileLookupFuzz.cpp
  LIBS kantrel_obj test_support
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/lookup)
foreach(t kantrel_ogg_fuzz kantrel_ogg_fuzz_fuzz)
  if(TARGET ${t})
    target_include_directories(${t} PRIVATE ${PROJECT_SOURCE_DIR})
  endif()
endforeach()
# The system's libvorbisfile leaks 8 bytes inside a failed ov_open_callbacks on a damaged stream:
# suppressed for the sanitizer builds (scripts/run-tests.sh passes the same file to every test).
set_tests_properties(kantrel_ogg_fuzz PROPERTIES
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")

# Through the real mixer's manual mode, once the sound device is part of the platform layer.
if(EXISTS ${PROJECT_SOURCE_DIR}/platform/sound/SoundDevice.h)
  nuriha_test(NAME kantrel_mixer_tests LABEL music
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/MusicFixtures.cpp
      ${CMAKE_CURRENT_LIST_DIR}/MixerLoopTest.cpp
    LIBS kantrel_obj audiogen platform)
endif()
