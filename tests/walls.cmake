# The walls between rooms, held by walls.py over what each source read, whatever its includes' spelling.
get_property(rooms GLOBAL PROPERTY rooms)
list(JOIN rooms "\n" rooms)
set(rooms_file ${CMAKE_CURRENT_BINARY_DIR}/rooms.txt)
file(WRITE ${rooms_file} "${PROJECT_SOURCE_DIR}\n${rooms}\n")
set(walls ${CMAKE_CURRENT_SOURCE_DIR}/walls.py)

add_test(NAME walls_of_every_source COMMAND python3 ${walls} ${rooms_file} ${PROJECT_BINARY_DIR} ${CMAKE_MAKE_PROGRAM})

# Each case plants one line at the top of a room's own source and compiles it with that source's flags.
set(wall_cases
    "reports/balances/trial_balance.cpp|platform/data/drivers/dialect.h|refused"
    "reports/balances/trial_balance.cpp|../../platform/data/drivers/dialect.h|refused"
    "reports/balances/trial_balance.cpp|../ledgers/procedures.h|refused"
    "reports/balances/trial_balance.cpp|reports/ledgers/procedures.h|refused"
    "reports/balances/trial_balance.cpp|platform/output/pdf_printer.h|refused"
    "reports/balances/trial_balance.cpp|../../platform/data/sql.h|refused"
    "reports/balances/trial_balance.cpp|balance_columns.h|refused"
    "frame/balance.cpp|reports/balances/procedures.h|refused"
    "platform/data/view.cpp|drivers/books.h|refused"
    "platform/data/view.cpp|platform/data/drivers/books.h|refused"
    "host/menu/launcher.cpp|host/session.h|refused"
    "host/menu/launcher.cpp|../session.h|refused"
    "platform/output/plain/text_printer.cpp|platform/output/toolkit.h|refused"
    "platform/output/plain/text_printer.cpp|../toolkit.h|refused"
    "reports/balances/trial_balance.cpp|platform/data/sql.h|found"
    "reports/balances/trial_balance.cpp|classification/break_builder.h|found"
    "reports/balances/trial_balance.cpp|reports/balances/balance_columns.h|found"
    "platform/output/pdf_printer.cpp|platform/output/plain/text_printer.h|found")

foreach(wall_case ${wall_cases})
  string(REPLACE "|" ";" wall_case "${wall_case}")
  list(GET wall_case 0 source)
  list(GET wall_case 1 header)
  list(GET wall_case 2 outcome)
  string(MAKE_C_IDENTIFIER "wall_${source}_${header}" name)
  add_test(NAME ${name} COMMAND python3 ${walls} ${rooms_file} ${PROJECT_BINARY_DIR} ${CMAKE_CXX_COMPILER}
                                ${PROJECT_SOURCE_DIR}/${source} "#include \"${header}\"" ${outcome})
  set_tests_properties(${name} PROPERTIES LABELS walls)
endforeach()
