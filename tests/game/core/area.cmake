# Area loading, map chips, backgrounds and the game camera.
nuriha_test(NAME area_tests LABEL area
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AreaFilesTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/MapChipTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/BackgroundTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/GameCameraTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AreaLoadTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AreaDrawTest.cpp
  LIBS mkdatalib test_support game_app test_demo_support)
nuriha_fuzzer(NAME area_files_fuzzer LABEL area
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AreaFilesFuzzer.cpp
  LIBS game_app
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/area_files)
nuriha_fuzzer(NAME area_load_fuzzer LABEL area
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AreaLoadFuzzer.cpp
  LIBS test_support game_app
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/area_load
  DICT ${CMAKE_CURRENT_LIST_DIR}/area_load.dict)
