# The shop's money figure as drawn on the device: over a backdrop white text reads on.
nuriha_test(NAME shop_money_tests LABEL polish ONE_PROCESS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ShopMoneyLegibleTest.cpp
  LIBS mkdatalib test_support game_app test_demo_support test_engine_support)
