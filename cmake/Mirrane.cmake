# One static library per source folder. Usage:
#   mirrane_library(<target> DEPS <targets...>)
# compiles every .cpp of the current folder.
function(mirrane_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${target} STATIC ${sources} ${headers})
  # moc does not notice a header added to an existing build tree by itself: when the
  # folder's headers change, drop its stamp so moc runs again.
  string(SHA1 headers_hash "${headers}")
  if(NOT headers_hash STREQUAL "${MIRRANE_HEADERS_${target}}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    set(MIRRANE_HEADERS_${target} "${headers_hash}" CACHE INTERNAL "")
  endif()
  mirrane_include_root(${target})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# Gives the library of the current source folder an include root of its own:
# <build>/include/<target>/ holds one link, named like the folder under src/
# ("shell", "platform/db"), to that folder. Headers are included by their path under
# src/ ("shell/WindowRegistry.h"); a library sees its own root and, through its PUBLIC
# link dependencies, the roots of the folders below it, and nothing else, so an include
# of a folder the library does not depend on fails to compile.
function(mirrane_include_root target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# One Qt Test executable per test class, registered with CTest. Usage:
#   mirrane_test(<name> SOURCES <files...> DEPS <targets...>)
function(mirrane_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_DEPS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    TIMEOUT 300)
endfunction()
