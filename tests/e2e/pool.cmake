# End-to-end test of a cash pool match: two runners on one stand-in and its rooms service (label e2e).
add_executable(test_e2e_pool ${CMAKE_CURRENT_LIST_DIR}/PoolMatchE2eTest.cpp)
target_include_directories(test_e2e_pool PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR})
target_link_libraries(test_e2e_pool PRIVATE GTest::gtest_main ventro_warnings nlohmann_json::nlohmann_json)
target_compile_definitions(test_e2e_pool PRIVATE VENTRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                           VENTRO_ASSETS_DIR="${VENTRO_ASSETS_DIR}" VENTRO_BIN="$<TARGET_FILE:ventro>")
add_dependencies(test_e2e_pool ventro)
gtest_discover_tests(test_e2e_pool PROPERTIES LABELS e2e TIMEOUT 480 DISCOVERY_TIMEOUT 30)
