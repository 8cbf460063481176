# The runner against hostile servers (tests/hostile/server.js, Node): floods and a server that stops reading.
add_executable(test_e2e_hostile ${CMAKE_CURRENT_LIST_DIR}/HostileServerE2eTest.cpp)
target_link_libraries(test_e2e_hostile PRIVATE GTest::gtest_main ventro_warnings)
target_compile_definitions(test_e2e_hostile PRIVATE VENTRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                                    VENTRO_BIN="$<TARGET_FILE:ventro>")
add_dependencies(test_e2e_hostile ventro)
gtest_discover_tests(test_e2e_hostile PROPERTIES LABELS e2e TIMEOUT 90 DISCOVERY_TIMEOUT 30)
