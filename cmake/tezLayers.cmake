# The layers of engine and game as CMake targets, and the checks that hold
# them apart: a compile probe for each forbidden edge and every header
# compiled on its own. Included by the top level, so that every folder's
# CMakeLists can call these functions.
#
# A layer reaches its own headers and those of the layers it links through a
# folder of links in the build tree (build/layers/<target>/<folder>), so an
# include that points up or sideways finds no file and does not compile.
set(TEZ_LAYER_ROOT ${CMAKE_BINARY_DIR}/layers)

# tez_layer(<target> PCH <headers...> | PCH_FROM <layer>
#           FOLDERS <include name>=<source folder> ... [EXCLUDE <source path regex> ...])
# A static library of the .cpp files below the folders (relative to the
# calling CMakeLists), whose users include "<include name>/<file>".
function(tez_layer target)
  cmake_parse_arguments(LAYER "" "PCH_FROM" "PCH;FOLDERS;EXCLUDE" ${ARGN})
  set(root ${TEZ_LAYER_ROOT}/${target})
  file(MAKE_DIRECTORY ${root})
  set(sources)
  foreach(entry ${LAYER_FOLDERS})
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 name)
    list(GET pair 1 folder)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${root}/${name} SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(pattern ${LAYER_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX ${pattern})
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${root})
  if(LAYER_PCH_FROM)
    target_precompile_headers(${target} REUSE_FROM ${LAYER_PCH_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${LAYER_PCH})
  endif()
endfunction()

# tez_layer_probe(<name> FROM <layer> INCLUDE <header>)
# One forbidden edge: a one-line source including <header> (a header some
# layer publishes, "core/tezEngine.h"), built against <layer>'s headers
# outside the normal build, and the test layers.<name>_does_not_compile,
# which builds it and passes only when the compiler finds no such header.
function(tez_layer_probe name)
  cmake_parse_arguments(PROBE "" "FROM;INCLUDE" "" ${ARGN})
  # A probe of a header that no longer exists would pass for the wrong reason.
  file(GLOB published ${TEZ_LAYER_ROOT}/*/${PROBE_INCLUDE})
  if(NOT published)
    message(FATAL_ERROR "tez_layer_probe(${name}): no layer publishes \"${PROBE_INCLUDE}\"")
  endif()
  set(target tez_layer_probe_${name})
  set(source ${CMAKE_BINARY_DIR}/layer-probes/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${PROBE_INCLUDE}\"\n")
  add_library(${target} OBJECT EXCLUDE_FROM_ALL ${source})
  target_link_libraries(${target} PRIVATE ${PROBE_FROM})
  set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
  if(BUILD_TESTING)
    string(REPLACE "." "\\." header_pattern "${PROBE_INCLUDE}")
    add_test(NAME layers.${name}_does_not_compile
      COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${target})
    # The probes build in the one build folder: one at a time.
    set_tests_properties(layers.${name}_does_not_compile PROPERTIES LABELS unit
      RESOURCE_LOCK build_folder PASS_REGULAR_EXPRESSION "${header_pattern}: No such file or directory")
  endif()
endfunction()

# tez_check_headers(<check target> <layers...>)
# Every header a layer publishes compiles on its own, seeing only what the
# layer's users see: one generated source per header, without precompiled
# headers or batches, in an object library per layer, all built by
# <check target> as part of the normal build.
function(tez_check_headers check)
  add_custom_target(${check} ALL)
  foreach(layer ${ARGN})
    set(sources)
    file(GLOB_RECURSE headers RELATIVE ${TEZ_LAYER_ROOT}/${layer} FOLLOW_SYMLINKS CONFIGURE_DEPENDS
      ${TEZ_LAYER_ROOT}/${layer}/*.h)
    foreach(header ${headers})
      string(MAKE_C_IDENTIFIER ${header} stem)
      set(source ${CMAKE_BINARY_DIR}/header-check/${layer}/${stem}.cpp)
      file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
      list(APPEND sources ${source})
    endforeach()
    add_library(${check}_${layer} OBJECT EXCLUDE_FROM_ALL ${sources})
    target_link_libraries(${check}_${layer} PRIVATE ${layer})
    set_target_properties(${check}_${layer} PROPERTIES UNITY_BUILD OFF)
    add_dependencies(${check} ${check}_${layer})
  endforeach()
endfunction()
