# The example of docs/adding-a-report.md is compiled and run as the page shows it.
set(guide ${PROJECT_SOURCE_DIR}/docs/adding-a-report.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${guide})
file(READ ${guide} guide_text)
if(NOT guide_text MATCHES "```cpp\n(.*)\n```")
  message(FATAL_ERROR "${guide} has no example")
endif()
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/guide_example.cpp CONTENT "${CMAKE_MATCH_1}\n" @ONLY)
target_sources(docs_tests PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/guide_example.cpp)
