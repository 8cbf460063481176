# End-to-end tests against small hostile servers (tests/hostile, Node on loopback).
add_test(NAME e2e_hostile_log_stays_within_its_cap
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/hostile_log.sh $<TARGET_FILE:ventro> ${VENTRO_ASSETS_DIR} 20)
set_tests_properties(e2e_hostile_log_stays_within_its_cap PROPERTIES LABELS e2e TIMEOUT 120)

# The runner against hostile servers (tests/hostile/server.js, Node): floods and a server that stops reading.
add_executable(test_e2e_hostile ${CMAKE_CURRENT_LIST_DIR}/HostileServerE2eTest.cpp)
target_link_libraries(test_e2e_hostile PRIVATE GTest::gtest_main ventro_warnings)
target_compile_definitions(test_e2e_hostile PRIVATE VENTRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                                    VENTRO_BIN="$<TARGET_FILE:ventro>")
add_dependencies(test_e2e_hostile ventro)
gtest_discover_tests(test_e2e_hostile PROPERTIES LABELS e2e TIMEOUT 90 DISCOVERY_TIMEOUT 30)
