# A room is a folder that sees only its own headers and those of the rooms it USES. Each header is published
# as a link of its own in the room's window, so a folder nested inside another room's folder stays out of it,
# and an include that crosses the wrong wall does not compile.
function(add_room name folder)
  cmake_parse_arguments(ROOM "" "" "SUBFOLDERS;USES;LINKS" ${ARGN})

  set(folders ${PROJECT_SOURCE_DIR}/${folder})
  foreach(subfolder ${ROOM_SUBFOLDERS})
    list(APPEND folders ${PROJECT_SOURCE_DIR}/${folder}/${subfolder})
  endforeach()
  list(TRANSFORM folders APPEND /*.h OUTPUT_VARIABLE header_patterns)
  list(TRANSFORM folders APPEND /*.def OUTPUT_VARIABLE table_patterns)
  list(TRANSFORM folders APPEND /*.cpp OUTPUT_VARIABLE source_patterns)

  # Globs, so that a new file reconfigures an existing build; the window is made afresh, so that a removed
  # header leaves no link behind.
  set(window ${PROJECT_BINARY_DIR}/rooms/${name})
  file(REMOVE_RECURSE ${window})
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${header_patterns} ${table_patterns})
  foreach(header ${headers})
    get_filename_component(parent ${window}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${header} ${window}/${header} SYMBOLIC)
  endforeach()

  list(JOIN ROOM_USES " " uses)
  set_property(GLOBAL APPEND PROPERTY rooms "${name} ${uses}")
  list(TRANSFORM ROOM_USES APPEND _headers)
  add_library(${name}_headers INTERFACE)
  target_include_directories(${name}_headers INTERFACE ${window})
  target_link_libraries(${name}_headers INTERFACE ${ROOM_USES})

  file(GLOB sources CONFIGURE_DEPENDS ${source_patterns})
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC ${name}_headers ${ROOM_LINKS})
endfunction()

# A shared library made of rooms, which must leave no symbol for its loader to supply.
function(add_shared name file_name)
  add_library(${name} SHARED)
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ${file_name})
  target_link_options(${name} PRIVATE LINKER:--no-undefined,-Bsymbolic-functions)
endfunction()
