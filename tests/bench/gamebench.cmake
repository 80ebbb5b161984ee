# gamebench on a short script (the demo journey with five frames of its last stage), so the benchmark
# keeps running as the game changes. Its figures are not checked; a journey that no longer reaches
# its end fails it.
if(TARGET gamebench)
  add_test(NAME gamebench_short COMMAND gamebench --frames 5 --data ${NURIHA_DEMO_DATA_DIR})
  set_tests_properties(gamebench_short PROPERTIES LABELS perf FIXTURES_REQUIRED demo_data)
endif()
