# zmr_include_folder_only(target): gives target (and whoever links it) an include path that holds
# the target's own folder alone, as <folder>/..., so that "folder/x.h" works and a header of any
# other folder of the tree is not found.
include_guard(GLOBAL)

function(zmr_include_folder_only target)
    get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    set(root "${CMAKE_CURRENT_BINARY_DIR}/include-${folder}-only")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
    target_include_directories(${target} PUBLIC "${root}")
endfunction()
