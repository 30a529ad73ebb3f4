# Runs the freedesktop validators on the shipped .desktop and AppStream files; called by the desktop_files_validate test.
set(failed FALSE)

if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${DESKTOP_FILE}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    message("desktop-file-validate ${DESKTOP_FILE}: exit ${result}\n${output}")
    # desktop-file-validate exits 0 on warnings, so those are caught from its output.
    if(NOT result EQUAL 0 OR output MATCHES ": (error|warning): ")
        set(failed TRUE)
    endif()
endif()

if(APPSTREAMCLI)
    execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net --no-color "${METAINFO_FILE}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    message("appstreamcli validate ${METAINFO_FILE}: exit ${result}\n${output}")
    if(NOT result EQUAL 0)
        set(failed TRUE)
    endif()
endif()

if(failed)
    message(FATAL_ERROR "desktop integration files failed validation")
endif()
