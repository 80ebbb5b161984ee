# Object manager, factory, stage-object base and effects.
nuriha_test(NAME objects_tests LABEL objects
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ObjectFactoryTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ObjectPassesTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/EffectTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/EnemyObjectBaseTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ObjectFileTest.cpp
  LIBS mkdatalib game_app)
# The kind table the boot installs from the classes' records: one row or one named hole per kind, each
# record well formed and its class's own.
nuriha_test(NAME kind_table_tests LABEL review
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/KindTableTest.cpp
  LIBS game_app)
