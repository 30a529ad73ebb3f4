# GoogleTest for the tests that need no toolkit, built here from the sources of Debian's googletest
# package rather than taken prebuilt, so that the same tests build natively and with emscripten:
# Qt Test needs Qt, which is not built for WebAssembly.
include_guard(GLOBAL)

set(ZMR_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian's googletest package)")
if(NOT EXISTS ${ZMR_GOOGLETEST_SOURCES}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${ZMR_GOOGLETEST_SOURCES}: install the googletest package (scripts/setup)")
endif()
# GoogleTest's options, as plain variables (its own files ask for an older CMake, which would
# otherwise overwrite them).
set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
set(INSTALL_GTEST OFF)
set(BUILD_GMOCK OFF)
# The WebAssembly build has no threads.
if(EMSCRIPTEN)
  set(gtest_disable_pthreads ON)
endif()
add_subdirectory(${ZMR_GOOGLETEST_SOURCES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# Built with the project's flags, sanitizers included, as every target is.
target_link_libraries(gtest PRIVATE zmr_build_flags)
target_link_libraries(gtest_main PRIVATE zmr_build_flags)
# No Qt in it: nothing for moc.
set_target_properties(gtest gtest_main PROPERTIES AUTOMOC OFF)
