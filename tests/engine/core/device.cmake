nuriha_test(NAME device_core_tests LABEL device
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/Vela3DTest.cpp ${CMAKE_CURRENT_LIST_DIR}/VelaSimpleTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/Vela3DWindowTest.cpp
  LIBS engine_runtime)
