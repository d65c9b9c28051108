# docs/adding-a-report.md is compiled and run as a newcomer would follow it: its first block of code goes into the
# family's procedures.h, after what is there, and the second is the report's own file.
set(guide ${PROJECT_SOURCE_DIR}/docs/adding-a-report.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${guide})
file(READ ${guide} rest)
set(blocks 0)
while(rest MATCHES "```cpp\n")
  string(FIND "${rest}" "```cpp\n" start)
  math(EXPR start "${start} + 7")
  string(SUBSTRING "${rest}" ${start} -1 rest)
  string(FIND "${rest}" "\n```" end)
  math(EXPR blocks "${blocks} + 1")
  string(SUBSTRING "${rest}" 0 ${end} block_${blocks})
  math(EXPR end "${end} + 4")
  string(SUBSTRING "${rest}" ${end} -1 rest)
endwhile()
if(NOT blocks EQUAL 2)
  message(FATAL_ERROR "${guide} should show a declaration and a report, not ${blocks} blocks of code")
endif()

set(family_header reports/catalogues/procedures.h)
set(guide_folder ${CMAKE_CURRENT_BINARY_DIR}/guide)
file(CONFIGURE OUTPUT ${guide_folder}/${family_header}
     CONTENT "#pragma once\n\n#include \"${PROJECT_SOURCE_DIR}/${family_header}\"\n\n${block_1}\n" @ONLY)
file(CONFIGURE OUTPUT ${guide_folder}/voucher_types.cpp CONTENT "${block_2}\n" @ONLY)
target_sources(docs_tests PRIVATE ${guide_folder}/voucher_types.cpp)
target_include_directories(docs_tests BEFORE PRIVATE ${guide_folder})
# The test finds the report by its symbol, as the host does.
set_target_properties(docs_tests PROPERTIES ENABLE_EXPORTS ON)

# docs/server.md is followed step by step on a server of the test's own.
set(runner ${with_server})
target_compile_definitions(docs_tests PRIVATE DOCS_FOLDER="${PROJECT_SOURCE_DIR}/docs")
