# Each case compiles one include with the flags of a room's own sources, and expects it to be found or not.
set(wall_cases
    "balances platform/data/drivers/dialect.h refused"
    "balances platform/output/pdf_printer.h refused"
    "balances reports/ledgers/procedures.h refused"
    "frame reports/balances/procedures.h refused"
    "data platform/data/drivers/books.h refused"
    "menu host/session.h refused"
    "plain_output platform/output/toolkit.h refused"
    "balances platform/data/sql.h found"
    "balances classification/break_builder.h found"
    "output platform/output/plain/text_printer.h found")

set(wall_folder ${CMAKE_CURRENT_BINARY_DIR}/walls)
file(REMOVE_RECURSE ${wall_folder})
foreach(wall_case ${wall_cases})
  separate_arguments(wall_case)
  list(GET wall_case 0 room)
  list(GET wall_case 1 header)
  list(GET wall_case 2 outcome)
  string(MAKE_C_IDENTIFIER "wall_${room}_${header}" target)
  file(WRITE ${wall_folder}/${target}.cpp "#include \"${header}\"\n")
  add_library(${target} OBJECT EXCLUDE_FROM_ALL ${wall_folder}/${target}.cpp)
  target_link_libraries(${target} PRIVATE ${room}_headers)
  add_test(NAME ${target} COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target ${target})
  # The cases take turns with each other: two builds at once in one folder spoil its logs.
  set_tests_properties(${target} PROPERTIES RESOURCE_LOCK build_folder LABELS walls)
  if(outcome STREQUAL refused)
    string(REGEX REPLACE "([.+])" "\\\\\\1" pattern "${header}: No such file or directory")
    set_tests_properties(${target} PROPERTIES PASS_REGULAR_EXPRESSION "${pattern}")
  endif()
endforeach()
