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

# Every source folder is one library made of the .cpp files in it, so a new module is a new file pair
# and needs no build edit.
function(nuriha_folder_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  # Family subfolders (game/objects) belong to the folder's library.
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    set(srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} ${NURIHA_LIBRARY_KIND} ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()
