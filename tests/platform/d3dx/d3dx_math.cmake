nuriha_test(NAME platform_d3dx_math_test LABEL math
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/D3dxMathTest.cpp
  LIBS platform)
