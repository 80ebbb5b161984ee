nuriha_test(NAME device_platform_tests LABEL device
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DeviceTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DeviceResourceTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DevicePresenterTest.cpp
  LIBS platform)

# The picture presented to the size the display really gave the window.
nuriha_test(NAME present_size_tests LABEL polish
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PresentSizeTest.cpp
  LIBS platform)
