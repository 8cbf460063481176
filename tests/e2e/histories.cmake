# End-to-end tests of the profile's game and transaction histories and the pool match's chat against the
# stand-in game server over TLS (label e2e).
add_executable(test_e2e_histories ${CMAKE_CURRENT_LIST_DIR}/HistoriesChatE2eTest.cpp)
target_include_directories(test_e2e_histories PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR})
target_link_libraries(test_e2e_histories PRIVATE GTest::gtest_main ventro_warnings nlohmann_json::nlohmann_json)
target_compile_definitions(test_e2e_histories PRIVATE VENTRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                           VENTRO_ASSETS_DIR="${VENTRO_ASSETS_DIR}" VENTRO_BIN="$<TARGET_FILE:ventro>")
add_dependencies(test_e2e_histories ventro)
gtest_discover_tests(test_e2e_histories PROPERTIES LABELS e2e TIMEOUT 120 DISCOVERY_TIMEOUT 30)
