# Fails the configuration when a target that compiles code does not link zmr_build_flags, so that
# no target is built without the project's warnings, sanitizers and hardening. Include last.
include_guard(GLOBAL)

function(zmr_check_build_flags directory)
    get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            get_target_property(linked ${target} LINK_LIBRARIES)
            if(NOT "zmr_build_flags" IN_LIST linked)
                message(FATAL_ERROR "${target} does not link zmr_build_flags: add target_link_libraries(${target} PRIVATE zmr_build_flags)")
            endif()
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        zmr_check_build_flags("${subdirectory}")
    endforeach()
endfunction()

zmr_check_build_flags("${PROJECT_SOURCE_DIR}")
