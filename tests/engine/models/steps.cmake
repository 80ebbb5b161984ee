# The model loader's locks on the X-file objects it reads.
nuriha_test(NAME model_loader_unlock_tests LABEL steps
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ModelLoaderUnlockTest.cpp
  LIBS engine_models)
