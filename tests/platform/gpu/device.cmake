nuriha_test(NAME device_platform_tests LABEL device
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DeviceTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DeviceResourceTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DevicePresenterTest.cpp
  LIBS platform)
