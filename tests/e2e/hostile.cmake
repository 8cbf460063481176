# End-to-end tests against small hostile servers (tests/hostile, Node on loopback).
add_test(NAME e2e_hostile_log_stays_within_its_cap
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/hostile_log.sh $<TARGET_FILE:ventro> ${VENTRO_ASSETS_DIR} 20)
set_tests_properties(e2e_hostile_log_stays_within_its_cap PROPERTIES LABELS e2e TIMEOUT 120)
