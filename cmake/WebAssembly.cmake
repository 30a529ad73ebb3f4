# The WebAssembly build, configured with emcmake: the core and the layout, the tests that need no
# toolkit and the plain runner of the case tables (run under node by ctest), and the page when web/
# has one.
set(CMAKE_POSITION_INDEPENDENT_CODE OFF)

# emscripten's optimiser, run when linking, needs Debian's node-acorn, which only Debian's own
# node finds without being told where.
if(EXISTS /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()

add_subdirectory(core)
add_subdirectory(layout)
add_subdirectory(session)
add_subdirectory(chart)

enable_testing()
add_subdirectory(tests)

if(EXISTS ${PROJECT_SOURCE_DIR}/web/CMakeLists.txt)
  add_subdirectory(web)
endif()
