# The talk art of the demo data and the road through the demo world with its talk events.
nuriha_test(NAME talk_data_tests LABEL talk
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TalkDataTest.cpp
  LIBS test_demo_support mkdatalib)
# The talk portraits in every cell the talk window reads.
nuriha_test(NAME talk_portrait_tests LABEL images ONE_PROCESS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PortraitArtTest.cpp
  LIBS test_demo_support mkdatalib test_support game_app)
