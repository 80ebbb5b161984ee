nuriha_test(NAME engine_core_math_test LABEL math
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/VelaMathTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CMatrixTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CStyleTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VelaCollisionTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VelaCameraTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VelaLightTest.cpp
  LIBS engine_core)
