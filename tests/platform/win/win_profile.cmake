nuriha_test(NAME platform_profile_tests LABEL input
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProfileTest.cpp
  LIBS platform)
nuriha_fuzzer(NAME profile_fuzz LABEL input
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProfileFuzzer.cpp
  LIBS platform
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/profile)
