target_link_libraries(output_tests PRIVATE output plain_output)
target_compile_definitions(output_tests PRIVATE SCRIPTS_FOLDER="${CMAKE_CURRENT_LIST_DIR}")
