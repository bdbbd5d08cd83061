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

# _tez_reaches_ogre(<header> <out>)
# Whether <header> (a real path) reaches an OGRE header through its includes,
# followed through the headers of the layers. Every OGRE header includes
# OGRE's prerequisites, and with them the standard headers OGRE uses. An
# include that is not found, or one that leads back into a header being
# followed, counts as not reaching.
function(_tez_reaches_ogre header out)
  string(MAKE_C_IDENTIFIER "${header}" key)
  get_property(known GLOBAL PROPERTY TEZ_REACHES_OGRE_${key} SET)
  if(known)
    get_property(reaches GLOBAL PROPERTY TEZ_REACHES_OGRE_${key})
    set(${out} ${reaches} PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL PROPERTY TEZ_REACHES_OGRE_${key} OFF)
  file(GLOB roots LIST_DIRECTORIES true ${TEZ_LAYER_ROOT}/*)
  get_filename_component(folder ${header} DIRECTORY)
  file(STRINGS ${header} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  set(reaches OFF)
  foreach(line ${includes})
    if(line MATCHES "<Ogre")
      set(reaches ON)
      break()
    endif()
    if(NOT line MATCHES "\"([^\"]+)\"")
      continue()
    endif()
    set(name ${CMAKE_MATCH_1})
    foreach(candidate ${folder}/${name} ${roots})
      if(NOT candidate STREQUAL "${folder}/${name}")
        set(candidate ${candidate}/${name})
      endif()
      if(EXISTS ${candidate} AND NOT IS_DIRECTORY ${candidate})
        get_filename_component(included ${candidate} REALPATH)
        _tez_reaches_ogre(${included} reaches)
        break()
      endif()
    endforeach()
    if(reaches)
      break()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY TEZ_REACHES_OGRE_${key} ${reaches})
  set(${out} ${reaches} PARENT_SCOPE)
endfunction()

# tez_check_headers(<check target> <layers...>)
# Every header a layer publishes compiles on its own, seeing only what the
# layer's users see: one generated source per header, without the layers'
# precompiled headers or batches, in an object library per layer, all built
# by <check target> as part of the normal build. A header that reaches an
# OGRE header is compiled with OGRE's prerequisites precompiled: it reads
# them first anyway, so the check still finds every include it lacks, in
# half the time.
function(tez_check_headers check)
  add_custom_target(${check} ALL)
  foreach(layer ${ARGN})
    set(sources)
    set(without_ogre)
    file(GLOB_RECURSE headers RELATIVE ${TEZ_LAYER_ROOT}/${layer} FOLLOW_SYMLINKS CONFIGURE_DEPENDS
      ${TEZ_LAYER_ROOT}/${layer}/*.h)
    foreach(header ${headers})
      string(MAKE_C_IDENTIFIER ${header} stem)
      set(source ${CMAKE_BINARY_DIR}/header-check/${layer}/${stem}.cpp)
      file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
      list(APPEND sources ${source})
      get_filename_component(path ${TEZ_LAYER_ROOT}/${layer}/${header} REALPATH)
      _tez_reaches_ogre(${path} reaches)
      if(NOT reaches)
        list(APPEND without_ogre ${source})
      endif()
    endforeach()
    add_library(${check}_${layer} OBJECT EXCLUDE_FROM_ALL ${sources})
    target_link_libraries(${check}_${layer} PRIVATE ${layer})
    set_target_properties(${check}_${layer} PROPERTIES UNITY_BUILD OFF)
    target_precompile_headers(${check}_${layer} PRIVATE <OgrePrerequisites.h>)
    if(without_ogre)
      set_source_files_properties(${without_ogre} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
    add_dependencies(${check} ${check}_${layer})
  endforeach()
endfunction()
