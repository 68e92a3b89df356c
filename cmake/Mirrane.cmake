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
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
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
