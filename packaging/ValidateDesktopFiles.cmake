# Runs the freedesktop validators on the shipped .desktop and AppStream files; called by the
# desktop_files_validate test. Anything a validator rates above "info" fails the test.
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
    execute_process(COMMAND "${APPSTREAMCLI}" validate --pedantic --no-net --no-color "${METAINFO_FILE}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    message("appstreamcli validate --pedantic ${METAINFO_FILE}: exit ${result}\n${output}")
    # Each finding is a line "E:", "W:", "I:" or "P:" (error, warning, info, pedantic).
    if(NOT result EQUAL 0 OR output MATCHES "(^|\n)[EW]: ")
        set(failed TRUE)
    endif()
endif()

if(failed)
    message(FATAL_ERROR "desktop integration files failed validation")
endif()
