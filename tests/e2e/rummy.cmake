# End-to-end tests of the rummy table: the runner against the stand-in game server over TLS (label e2e).
add_executable(test_e2e_rummy ${CMAKE_CURRENT_LIST_DIR}/RummyTableE2eTest.cpp)
target_include_directories(test_e2e_rummy PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR})
target_link_libraries(test_e2e_rummy PRIVATE GTest::gtest_main ventro_warnings nlohmann_json::nlohmann_json)
target_compile_definitions(test_e2e_rummy PRIVATE VENTRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                           VENTRO_ASSETS_DIR="${VENTRO_ASSETS_DIR}" VENTRO_BIN="$<TARGET_FILE:ventro>")
add_dependencies(test_e2e_rummy ventro)
gtest_discover_tests(test_e2e_rummy PROPERTIES LABELS e2e TIMEOUT 90 DISCOVERY_TIMEOUT 30)

# The rejoin after a restart (two runs of the runner on one data folder).
add_executable(test_e2e_rummy_rejoin ${CMAKE_CURRENT_LIST_DIR}/RummyRejoinE2eTest.cpp)
target_include_directories(test_e2e_rummy_rejoin PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR})
target_link_libraries(test_e2e_rummy_rejoin PRIVATE GTest::gtest_main ventro_warnings nlohmann_json::nlohmann_json)
target_compile_definitions(test_e2e_rummy_rejoin PRIVATE VENTRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                           VENTRO_ASSETS_DIR="${VENTRO_ASSETS_DIR}" VENTRO_BIN="$<TARGET_FILE:ventro>")
add_dependencies(test_e2e_rummy_rejoin ventro)
gtest_discover_tests(test_e2e_rummy_rejoin PROPERTIES LABELS e2e TIMEOUT 120 DISCOVERY_TIMEOUT 30)
