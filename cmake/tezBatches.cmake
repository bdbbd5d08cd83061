# Compiling sources in batches: each target whose UNITY_BUILD is on compiles
# generated batch files of up to TEZ_BATCH_SIZE sources instead of its sources
# one by one (most of a translation unit's time goes into the precompiled OGRE
# headers and their inline code, not into our lines).
#
# CMake's own unity build would do the same, but its batch files include the
# sources by absolute path, so a clone in another folder compiles different
# text and misses the compiler cache. Ours include them relative to the batch
# file: with the build folder inside the clone, every clone's batches are the
# same text.
set(TEZ_BATCH_SIZE 16)

# Every target defined in <dir> and the folders below it.
function(tez_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    tez_collect_targets(${sub} found)
    list(APPEND targets ${found})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# A source stays out of the batches when it asks for that or carries settings
# of its own that a batch would lose.
function(tez_batchable target source out)
  set(${out} FALSE PARENT_SCOPE)
  if(NOT source MATCHES "\\.(cpp|cc|cxx)$")
    return()
  endif()
  foreach(property SKIP_UNITY_BUILD_INCLUSION HEADER_FILE_ONLY COMPILE_OPTIONS COMPILE_DEFINITIONS
      COMPILE_FLAGS INCLUDE_DIRECTORIES GENERATED)
    get_source_file_property(value ${source} TARGET_DIRECTORY ${target} ${property})
    if(value)
      return()
    endif()
  endforeach()
  set(${out} TRUE PARENT_SCOPE)
endfunction()

function(tez_batch_target target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
    return()
  endif()
  get_target_property(unity ${target} UNITY_BUILD)
  if(NOT unity)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(members)
  foreach(source ${sources})
    if(NOT IS_ABSOLUTE ${source})
      set(source ${source_dir}/${source})
    endif()
    tez_batchable(${target} ${source} ok)
    if(ok)
      list(APPEND members ${source})
    endif()
  endforeach()
  list(LENGTH members count)
  if(count LESS 2)
    return()
  endif()
  set(folder ${CMAKE_BINARY_DIR}/batches/${target})
  set(batch 0)
  set(content "")
  set(in_batch 0)
  set(batches)
  foreach(source ${members})
    file(RELATIVE_PATH relative ${folder} ${source})
    string(APPEND content "#include \"${relative}\"\n")
    math(EXPR in_batch "${in_batch} + 1")
    if(in_batch EQUAL TEZ_BATCH_SIZE)
      file(CONFIGURE OUTPUT ${folder}/batch_${batch}.cpp CONTENT "${content}")
      list(APPEND batches ${folder}/batch_${batch}.cpp)
      math(EXPR batch "${batch} + 1")
      set(content "")
      set(in_batch 0)
    endif()
  endforeach()
  if(in_batch GREATER 0)
    file(CONFIGURE OUTPUT ${folder}/batch_${batch}.cpp CONTENT "${content}")
    list(APPEND batches ${folder}/batch_${batch}.cpp)
  endif()
  # The sources stay in the target (for editors and the header dependencies)
  # but only the batches are compiled.
  set_source_files_properties(${members} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${batches})
endfunction()

function(tez_batch_all_targets)
  tez_collect_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target ${targets})
    tez_batch_target(${target})
  endforeach()
endfunction()
