# End-to-end test of the runner's player commands on the UI demo scene (label e2e).
add_test(NAME e2e_ui_player
         COMMAND ${CMAKE_COMMAND} -DVENTRO=$<TARGET_FILE:ventro> -DDATA=${CMAKE_CURRENT_BINARY_DIR}/data-ui
                 -DASSETS=${VENTRO_ASSETS_DIR} -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/ui_player.txt
                 -DEXPECTED=${CMAKE_CURRENT_SOURCE_DIR}/ui_player.expected
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/check_output.cmake)
set_tests_properties(e2e_ui_player PROPERTIES LABELS e2e TIMEOUT 60)
