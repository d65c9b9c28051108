# The example of docs/adding-a-report.md is compiled and run as the page shows it, after the declaration that its
# family's procedures.h would hold.
set(guide ${PROJECT_SOURCE_DIR}/docs/adding-a-report.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${guide})
file(READ ${guide} guide_text)
if(NOT guide_text MATCHES "```cpp\n(.*)\n```")
  message(FATAL_ERROR "${guide} has no example")
endif()
set(example "${CMAKE_MATCH_1}")
if(NOT example MATCHES "\nvoid talverin::([A-Za-z0-9_]+)\\(\\)")
  message(FATAL_ERROR "The example of ${guide} defines no procedure")
endif()
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/guide_example.cpp
     CONTENT "namespace talverin {\nextern \"C\" void ${CMAKE_MATCH_1}();\n}\n\n${example}\n" @ONLY)
target_sources(docs_tests PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/guide_example.cpp)
