# A room is a folder that sees only its own headers and those of the rooms it USES: each one is published
# through a link in a folder of its own, so an include that crosses the wrong wall does not compile.
function(add_room name folder)
  cmake_parse_arguments(ROOM "" "" "SUBFOLDERS;USES;LINKS" ${ARGN})

  set(window ${PROJECT_BINARY_DIR}/rooms/${name})
  get_filename_component(parent ${window}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${window}/${folder} SYMBOLIC)

  list(TRANSFORM ROOM_USES APPEND _headers)
  add_library(${name}_headers INTERFACE)
  target_include_directories(${name}_headers INTERFACE ${window})
  target_link_libraries(${name}_headers INTERFACE ${ROOM_USES})

  set(patterns ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  foreach(subfolder ${ROOM_SUBFOLDERS})
    list(APPEND patterns ${PROJECT_SOURCE_DIR}/${folder}/${subfolder}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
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
