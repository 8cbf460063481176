# End-to-end tests of the app's start-up: the runner against the stand-in game server (Node).
add_executable(test_e2e_shell ${CMAKE_CURRENT_LIST_DIR}/ShellStartupE2eTest.cpp)
target_include_directories(test_e2e_shell PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(test_e2e_shell PRIVATE GTest::gtest_main nlohmann_json::nlohmann_json ventro_warnings)
target_compile_definitions(test_e2e_shell PRIVATE VENTRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  VENTRO_ASSETS_DIR="${VENTRO_ASSETS_DIR}" VENTRO_RUNNER="$<TARGET_FILE:ventro>"
  VENTRO_E2E_DATA="${CMAKE_CURRENT_BINARY_DIR}/data-shell")
add_dependencies(test_e2e_shell ventro)
gtest_discover_tests(test_e2e_shell PROPERTIES LABELS e2e TIMEOUT 60 DISCOVERY_TIMEOUT 30)
