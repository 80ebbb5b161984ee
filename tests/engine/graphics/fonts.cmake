# Font sprites: the glyph atlas from LFD font data, the string layout, and the font tool's output read
# back by the engine.
nuriha_test(NAME fonts_engine_tests LABEL fonts
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FontAtlasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/FontLayoutTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/FontSpriteTest.cpp ${CMAKE_CURRENT_LIST_DIR}/FontRenderTest.cpp
  LIBS engine_runtime packlib fontgen test_engine_support
  DEPENDS fonttool)

nuriha_fuzzer(NAME lfd_fuzz LABEL fonts
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LfdFuzzer.cpp
  LIBS engine_runtime
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/lfd)
nuriha_fuzzer(NAME font_sheets_fuzzer LABEL fonts
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FontSheetsFuzzer.cpp
  LIBS engine_runtime test_support
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/font_sheets)
