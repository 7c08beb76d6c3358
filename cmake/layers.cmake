# zuvo_layer(TARGET FOLDER ALLOWED...): builds TARGET only after checking that
# the sources and headers of FOLDER include nothing outside the ALLOWED
# folders, so an include that reaches up a layer breaks the build.
function(zuvo_layer target folder)
  file(GLOB_RECURSE _files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  set(_stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.stamp)
  string(REPLACE ";" "," _allowed "${ARGN}")
  add_custom_command(
    OUTPUT ${_stamp}
    COMMAND ${CMAKE_COMMAND} -DLAYER=${folder} "-DALLOWED=${_allowed}" -DSTAMP=${_stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake ${_files}
    DEPENDS ${_files} ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
    COMMENT "Checking the includes of ${folder}/"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${_stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()
