# The kind of library every project library is: static for the program, shared for the test builds
# (NURIHA_SHARED_LIBS). One kind for all of them, so no library's objects end up copied into two
# shared objects.
if(NURIHA_SHARED_LIBS)
  set(NURIHA_LIBRARY_KIND SHARED)
  # Every library and program declares the libraries it uses, and the links are checked as in the
  # static build: an undefined symbol fails the link of the library that has it, not a program's start.
  # (The fuzzing build leaves the coverage hooks to the fuzz programs' own driver.)
  if(NOT NURIHA_FUZZ_BUILD)
    add_link_options(LINKER:--no-undefined)
  endif()
else()
  set(NURIHA_LIBRARY_KIND STATIC)
endif()

# Each library's sources are compiled in batches (CMake's unity build: a batch is one translation
# unit including its files), so the headers the files share are read and their templates
# instantiated once per batch instead of once per file. The batches stay small so that no one unit
# holds up a two-core build and touching one file recompiles a handful, not the library. Files with
# compile options of their own (the -O2 loops) are compiled alone. A batch shares one anonymous
# namespace and the macros of its files: helpers in anonymous namespaces of two files of one library
# need distinct names. The setting is on in every build so that such a clash shows at once;
# NURIHA_UNITY=OFF compiles file by file.
option(NURIHA_UNITY "Compile the libraries' sources in batches" ON)
set(NURIHA_UNITY_BATCH_SIZE 8 CACHE STRING "Files per batch of a library's unity build")
# nuriha_unity(target [BATCH n]): batches target's sources (a larger batch for a library of many
# small files).
function(nuriha_unity target)
  cmake_parse_arguments(ARG "" "BATCH" "" ${ARGN})
  if(NOT NURIHA_UNITY)
    return()
  endif()
  set(size ${NURIHA_UNITY_BATCH_SIZE})
  if(ARG_BATCH)
    set(size ${ARG_BATCH})
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
  # An included file is no main file to GCC, which then warns of a class of it whose member's type
  # is in the anonymous namespace, as it would in a header; in a source file that is what it means.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  # The files whose file-local names meet another file's are compiled alone (cmake/UnityAlone.cmake).
  foreach(file ${NURIHA_UNITY_ALONE_${target}})
    set_source_files_properties(${PROJECT_SOURCE_DIR}/${file} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/UnityAlone.cmake)

# Every source folder is one library made of the .cpp files in it, so a new module is a new file pair
# and needs no build edit.
function(nuriha_folder_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;UNITY" ${ARGN})
  # Family subfolders (game/objects) belong to the folder's library.
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    set(srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} ${NURIHA_LIBRARY_KIND} ${srcs})
  nuriha_unity(${name} ${ARG_UNITY})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()
