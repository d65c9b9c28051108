set(runner ${with_server})
target_compile_definitions(system_tests PRIVATE RECIPES_FILE="${CMAKE_CURRENT_LIST_DIR}/recipes.txt"
                                              SHUFFLE_FILE="${CMAKE_CURRENT_LIST_DIR}/../support/shuffle_movements.sql"
                                              SERVER_SHUFFLE_FILE="${CMAKE_CURRENT_LIST_DIR}/../support/shuffle_movements_postgresql.sql"
                                              MADE_BEFORE_FILE="${CMAKE_CURRENT_LIST_DIR}/../support/indexes_made_before.sql")
