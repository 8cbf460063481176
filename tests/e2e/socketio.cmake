# End-to-end tests of the engine's Socket.IO client against the stand-in game server (Node).
add_executable(test_e2e_socketio ${CMAKE_CURRENT_LIST_DIR}/SocketIoE2eTest.cpp)
target_include_directories(test_e2e_socketio PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(test_e2e_socketio PRIVATE engine ventro_test_support GTest::gtest_main ventro_warnings)
target_compile_definitions(test_e2e_socketio PRIVATE VENTRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
gtest_discover_tests(test_e2e_socketio PROPERTIES LABELS e2e TIMEOUT 60 DISCOVERY_TIMEOUT 30)

# The runner with --server against the stand-in.
add_executable(test_e2e_runner_socket ${CMAKE_CURRENT_LIST_DIR}/RunnerSocketE2eTest.cpp)
target_include_directories(test_e2e_runner_socket PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(test_e2e_runner_socket PRIVATE engine GTest::gtest_main ventro_warnings)
target_compile_definitions(test_e2e_runner_socket PRIVATE VENTRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                                          VENTRO_BIN="$<TARGET_FILE:ventro>")
add_dependencies(test_e2e_runner_socket ventro)
gtest_discover_tests(test_e2e_runner_socket PROPERTIES LABELS e2e TIMEOUT 120 DISCOVERY_TIMEOUT 30)
