# Debian's hardening flags for optimised builds: stack protector, fortified functions and
# relocations made read-only and bound at start, taken from dpkg-buildflags as Debian's own
# packages get them, into the zmr_build_flags target. Include once that target exists.
include_guard(GLOBAL)

option(ZMR_HARDENING "Build optimised builds with Debian's hardening flags (from dpkg-buildflags)" ON)

# Fortified functions need optimisation, and the sanitizers bring checks of their own.
if(NOT ZMR_HARDENING OR ZMR_SANITIZE OR NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    return()
endif()

find_program(DPKG_BUILDFLAGS_EXECUTABLE dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS_EXECUTABLE)
    message(STATUS "dpkg-buildflags not found: building without Debian's hardening flags")
    return()
endif()

# A packager's own DEB_BUILD_MAINT_OPTIONS wins; otherwise every hardening feature, bindnow included.
if(DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
    set(zmr_maint_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
else()
    set(zmr_maint_options "hardening=+all")
endif()

function(zmr_debian_build_flags name out)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env "DEB_BUILD_MAINT_OPTIONS=${zmr_maint_options}"
                "${DPKG_BUILDFLAGS_EXECUTABLE}" --get ${name}
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # The build type keeps choosing the optimisation level and debug information.
    list(FILTER flags EXCLUDE REGEX "^-(O|g)")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

zmr_debian_build_flags(CPPFLAGS zmr_cppflags)
zmr_debian_build_flags(CXXFLAGS zmr_cxxflags)
zmr_debian_build_flags(LDFLAGS zmr_ldflags)
target_compile_options(zmr_build_flags INTERFACE ${zmr_cppflags} ${zmr_cxxflags})
target_link_options(zmr_build_flags INTERFACE ${zmr_ldflags})
string(JOIN " " zmr_flags_text ${zmr_cppflags} ${zmr_cxxflags} ${zmr_ldflags})
message(STATUS "Debian hardening flags: ${zmr_flags_text}")
