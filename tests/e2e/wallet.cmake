# End-to-end tests of the wallet roads: the runner against the stand-in game server over TLS (label e2e).
add_executable(test_e2e_wallet ${CMAKE_CURRENT_LIST_DIR}/WalletE2eTest.cpp ${CMAKE_CURRENT_LIST_DIR}/DocumentsE2eTest.cpp)
target_include_directories(test_e2e_wallet PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR})
target_link_libraries(test_e2e_wallet PRIVATE GTest::gtest_main ventro_warnings nlohmann_json::nlohmann_json)
target_compile_definitions(test_e2e_wallet PRIVATE VENTRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                           VENTRO_ASSETS_DIR="${VENTRO_ASSETS_DIR}" VENTRO_BIN="$<TARGET_FILE:ventro>")
add_dependencies(test_e2e_wallet ventro)
gtest_discover_tests(test_e2e_wallet PROPERTIES LABELS e2e TIMEOUT 90 DISCOVERY_TIMEOUT 30)
