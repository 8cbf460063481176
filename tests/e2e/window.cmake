# End-to-end test of the runner's window on a virtual X display (Xvfb, xdotool), against the stand-in (label e2e).
add_executable(test_e2e_window ${CMAKE_CURRENT_LIST_DIR}/WindowE2eTest.cpp)
target_include_directories(test_e2e_window PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR})
target_link_libraries(test_e2e_window PRIVATE GTest::gtest_main ventro_warnings nlohmann_json::nlohmann_json)
target_compile_definitions(test_e2e_window PRIVATE VENTRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                           VENTRO_ASSETS_DIR="${VENTRO_ASSETS_DIR}" VENTRO_BIN="$<TARGET_FILE:ventro>")
add_dependencies(test_e2e_window ventro)
gtest_discover_tests(test_e2e_window PROPERTIES LABELS e2e TIMEOUT 120 DISCOVERY_TIMEOUT 30)
