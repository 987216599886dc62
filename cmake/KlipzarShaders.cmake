# klz_add_shader_resources(<target> <shader files...>)
#
# Scrambles every shader file at build time (klz_shaderscramble) into the build tree and compiles the results into a
# Qt resource with the prefix "/shaders" and the alias "shaders/<file name>", so that the engine opens
# ":/shaders/shaders/<file name>" and decodes it with AVText_Descramble. The repository keeps the readable sources.
#
# The resource is an object library whose objects go straight into whatever finally links: for a static library they
# are handed on to its consumers (a resource in a static archive would be dropped by the linker, since nothing
# refers to it by name).
function(klz_add_shader_resources target)
  if(NOT TARGET ${target})
    message(FATAL_ERROR "klz_add_shader_resources: ${target} is not a target")
  endif()
  if(NOT ARGN)
    message(FATAL_ERROR "klz_add_shader_resources(${target}): no shader files")
  endif()
  if(NOT TARGET klz_shaderscramble)
    message(FATAL_ERROR "klz_add_shader_resources(${target}): the host tool klz_shaderscramble is not defined yet")
  endif()

  string(MAKE_C_IDENTIFIER "${target}_shaders" resource_name)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${resource_name})
  set(scrambled_files)
  set(seen_names)
  set(qrc_entries)
  foreach(shader IN LISTS ARGN)
    get_filename_component(source ${shader} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(name ${source} NAME)
    if(name IN_LIST seen_names)
      message(FATAL_ERROR "klz_add_shader_resources(${target}): two shaders are named ${name}")
    endif()
    list(APPEND seen_names ${name})
    set(scrambled ${out_dir}/${name})
    add_custom_command(OUTPUT ${scrambled}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND klz_shaderscramble ${source} ${scrambled}
      DEPENDS ${source} klz_shaderscramble
      COMMENT "Scrambling shader ${name}"
      VERBATIM)
    list(APPEND scrambled_files ${scrambled})
    string(APPEND qrc_entries "    <file alias=\"shaders/${name}\">${scrambled}</file>\n")
  endforeach()

  set(qrc ${out_dir}.qrc)
  file(GENERATE OUTPUT ${qrc} CONTENT
    "<!DOCTYPE RCC><RCC version=\"1.0\">\n  <qresource prefix=\"/shaders\">\n${qrc_entries}  </qresource>\n</RCC>\n")
  set_source_files_properties(${qrc} PROPERTIES SKIP_AUTORCC ON GENERATED ON)

  set(rcc_cpp ${out_dir}_qrc.cpp)
  add_custom_command(OUTPUT ${rcc_cpp}
    COMMAND Qt5::rcc --name ${resource_name} --output ${rcc_cpp} ${qrc}
    DEPENDS ${qrc} ${scrambled_files} Qt5::rcc
    COMMENT "Compiling shader resources of ${target}"
    VERBATIM)

  add_library(${resource_name} OBJECT ${rcc_cpp})
  target_link_libraries(${resource_name} PRIVATE Qt5::Core)
  set_target_properties(${resource_name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)

  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "INTERFACE_LIBRARY")
    target_sources(${target} INTERFACE $<TARGET_OBJECTS:${resource_name}>)
  else()
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${resource_name}>)
  endif()
  add_dependencies(${target} ${resource_name})
endfunction()
