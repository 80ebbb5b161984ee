# The talk window, the talk scripts of the talk events and their texts, and the talk-event object.
nuriha_test(NAME talk_tests LABEL talk DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TalkSystemTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/EventTalksTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/TalkEventTest.cpp
  LIBS test_support game_app)
# Stage 1-3 of the demo world headless through the program's frame: the desert monologue and the moon
# arrival.
nuriha_test(NAME talk_demo_tests LABEL talk DEMO_DATA
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TalkDemoRunTest.cpp
  LIBS gamehost test_support game_app test_game_support)
# Every talk script's lines against one table of speaker, face, character and colour.
nuriha_test(NAME talk_faces_tests LABEL review
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TalkFacesTest.cpp
  LIBS test_support game_app)
