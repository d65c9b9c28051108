find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(desktop_tests PRIVATE desktop menu output plain_output Qt6::Test)
