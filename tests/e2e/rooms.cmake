# End-to-end tests of the engine's rooms client against the stand-in rooms service (Node).
add_executable(test_e2e_rooms ${CMAKE_CURRENT_LIST_DIR}/RoomsE2eTest.cpp)
target_include_directories(test_e2e_rooms PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(test_e2e_rooms PRIVATE engine ventro_test_support GTest::gtest_main ventro_warnings)
target_compile_definitions(test_e2e_rooms PRIVATE VENTRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                           VENTRO_RUNNER="$<TARGET_FILE:ventro>" VENTRO_ASSETS_DIR="${VENTRO_ASSETS_DIR}")
add_dependencies(test_e2e_rooms ventro)
gtest_discover_tests(test_e2e_rooms PROPERTIES LABELS e2e TIMEOUT 60 DISCOVERY_TIMEOUT 30)

# A namespace the client could not join is refused on the command line.
add_test(NAME e2e_rooms_bad_namespace_refused COMMAND ventro --rooms-namespace rooms --seconds 0)
set_tests_properties(e2e_rooms_bad_namespace_refused PROPERTIES LABELS e2e TIMEOUT 30
                     PASS_REGULAR_EXPRESSION "--rooms-namespace needs \"/\" or \"/name\", not \"rooms\"")
