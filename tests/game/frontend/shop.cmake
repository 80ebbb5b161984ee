# The shop frame by frame on its two hosts, with sounds, quads and music recorded.
nuriha_test(NAME shop_tests LABEL shop
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ShopTest.cpp
  LIBS game_app)

# The shop in the demo world through the program's own frame: in stage 1-1 and from the world map.
nuriha_test(NAME shop_demo_tests LABEL shop DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ShopDemoRunTest.cpp
  LIBS mkdatalib gamehost test_support game_app
  DEPENDS Kantrel)
