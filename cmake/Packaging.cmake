# Installs the program with its desktop integration files, renders the theme icons and sets up the Debian package.
# Include from the top-level CMakeLists.txt after the zmr-battery-life target exists (and after enable_testing()).
include_guard(GLOBAL)
include(GNUInstallDirs)

if(NOT TARGET zmr-battery-life)
    message(FATAL_ERROR "Packaging.cmake needs the zmr-battery-life target; include it after add_subdirectory(app).")
endif()

get_filename_component(ZMR_SOURCE_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(ZMR_DATA_DIR "${ZMR_SOURCE_ROOT}/data")
set(ZMR_APP_NAME zmr-battery-life)
set(ZMR_DESKTOP_FILE "${ZMR_DATA_DIR}/${ZMR_APP_NAME}.desktop")
set(ZMR_ICON_SVG "${ZMR_DATA_DIR}/icon.svg")
set(ZMR_MAINTAINER "ZMR <support@zmr.example.com>")
# The release's note, in the package's changelog and in the AppStream metadata.
set(ZMR_RELEASE_NOTE "First release.")
# Web addresses of the project's home page and of docs/screenshot.png; left out of the metadata while empty.
set(ZMR_HOMEPAGE_URL "" CACHE STRING "Web address of the program's home page")
set(ZMR_SCREENSHOT_URL "" CACHE STRING "Web address where docs/screenshot.png is published")

# The release date: SOURCE_DATE_EPOCH when the builder sets it, else the date of the commit
# built, else today. string(TIMESTAMP) reads SOURCE_DATE_EPOCH itself.
set(zmr_had_epoch FALSE)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(zmr_had_epoch TRUE)
else()
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
            WORKING_DIRECTORY "${ZMR_SOURCE_ROOT}"
            OUTPUT_VARIABLE zmr_commit_epoch OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE zmr_git_result ERROR_QUIET)
        if(zmr_git_result EQUAL 0 AND zmr_commit_epoch MATCHES "^[0-9]+$")
            set(ENV{SOURCE_DATE_EPOCH} "${zmr_commit_epoch}")
        endif()
    endif()
endif()
string(TIMESTAMP ZMR_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP ZMR_RELEASE_DATE_RFC2822 "%a, %d %b %Y %H:%M:%S +0000" UTC)
if(NOT zmr_had_epoch)
    unset(ENV{SOURCE_DATE_EPOCH})
endif()

# AppStream metadata: version and date of the release, and the web addresses the project has.
set(ZMR_METAINFO_WEB "")
if(ZMR_HOMEPAGE_URL)
    string(APPEND ZMR_METAINFO_WEB "  <url type=\"homepage\">${ZMR_HOMEPAGE_URL}</url>\n")
endif()
if(ZMR_SCREENSHOT_URL)
    # The picture's size as docs/screenshot.png has it (width and height in its PNG header).
    file(READ "${ZMR_SOURCE_ROOT}/docs/screenshot.png" zmr_png_size OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${zmr_png_size}" 0 8 zmr_png_width)
    string(SUBSTRING "${zmr_png_size}" 8 8 zmr_png_height)
    math(EXPR zmr_png_width "0x${zmr_png_width}")
    math(EXPR zmr_png_height "0x${zmr_png_height}")
    string(APPEND ZMR_METAINFO_WEB
        "  <screenshots>\n"
        "    <screenshot type=\"default\">\n"
        "      <caption>The calculator window</caption>\n"
        "      <image type=\"source\" width=\"${zmr_png_width}\" height=\"${zmr_png_height}\">${ZMR_SCREENSHOT_URL}</image>\n"
        "    </screenshot>\n"
        "  </screenshots>\n")
endif()
set(ZMR_METAINFO_FILE "${CMAKE_CURRENT_BINARY_DIR}/data/com.zmr.BatteryLifeCalculator.metainfo.xml")
configure_file("${ZMR_DATA_DIR}/com.zmr.BatteryLifeCalculator.metainfo.xml.in" "${ZMR_METAINFO_FILE}" @ONLY)

# The Debian changelog (compressed as Debian's tools do, without name or time stamp) and the
# machine-readable copyright file.
set(zmr_doc_dir "${CMAKE_CURRENT_BINARY_DIR}/packaging/doc")
configure_file("${ZMR_SOURCE_ROOT}/packaging/changelog.in" "${zmr_doc_dir}/changelog" @ONLY)
find_program(GZIP_EXECUTABLE gzip REQUIRED)
execute_process(COMMAND "${GZIP_EXECUTABLE}" -9nc "${zmr_doc_dir}/changelog"
    OUTPUT_FILE "${zmr_doc_dir}/changelog.gz" COMMAND_ERROR_IS_FATAL ANY)
install(FILES "${zmr_doc_dir}/changelog.gz" "${ZMR_SOURCE_ROOT}/packaging/copyright"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${ZMR_APP_NAME}")

find_package(Qt6 REQUIRED COMPONENTS Gui Svg)

# Build-time tool only; it is never installed.
add_executable(zmr-svg2png "${ZMR_SOURCE_ROOT}/packaging/svg2png.cpp")
target_link_libraries(zmr-svg2png PRIVATE Qt6::Gui Qt6::Svg zmr_build_flags)
target_compile_features(zmr-svg2png PRIVATE cxx_std_20)
set_target_properties(zmr-svg2png PROPERTIES
    AUTOMOC OFF
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/packaging")

set(ZMR_ICON_SIZES 16 24 32 48 64 128 256)
set(ZMR_ICON_PNGS)
foreach(size IN LISTS ZMR_ICON_SIZES)
    set(icon_dir "${CMAKE_CURRENT_BINARY_DIR}/icons/hicolor/${size}x${size}/apps")
    set(icon_png "${icon_dir}/${ZMR_APP_NAME}.png")
    add_custom_command(
        OUTPUT "${icon_png}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${icon_dir}"
        # Sanitizer builds: leak reports from Qt's plugin teardown must not fail the build step.
        COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                "$<TARGET_FILE:zmr-svg2png>" "${ZMR_ICON_SVG}" "${icon_png}" ${size} ${size}
        DEPENDS zmr-svg2png "${ZMR_ICON_SVG}"
        COMMENT "Rendering ${size}x${size} application icon"
        VERBATIM)
    list(APPEND ZMR_ICON_PNGS "${icon_png}")
    install(FILES "${icon_png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
add_custom_target(zmr-icons ALL DEPENDS ${ZMR_ICON_PNGS})

install(TARGETS zmr-battery-life RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# A stripped install (cpack) also drops the compiler's .comment and .note sections, as Debian's dh_strip does.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(binary \"${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:zmr-battery-life>\"
                       \"${ZMR_WINDOW_MODULE_DIR}/$<TARGET_FILE_NAME:zmr-battery-life-window>\")
            execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${binary}\"
                COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()")
install(FILES "${ZMR_DESKTOP_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${ZMR_METAINFO_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${ZMR_ICON_SVG}"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${ZMR_APP_NAME}.svg")

find_program(DESKTOP_FILE_VALIDATE_EXECUTABLE desktop-file-validate)
find_program(APPSTREAMCLI_EXECUTABLE appstreamcli)
if(NOT BUILD_TESTING)
    # No tests in this build.
elseif(DESKTOP_FILE_VALIDATE_EXECUTABLE OR APPSTREAMCLI_EXECUTABLE)
    add_test(NAME desktop_files_validate
        COMMAND "${CMAKE_COMMAND}"
                "-DDESKTOP_FILE_VALIDATE=${DESKTOP_FILE_VALIDATE_EXECUTABLE}"
                "-DAPPSTREAMCLI=${APPSTREAMCLI_EXECUTABLE}"
                "-DDESKTOP_FILE=${ZMR_DESKTOP_FILE}"
                "-DMETAINFO_FILE=${ZMR_METAINFO_FILE}"
                -P "${ZMR_SOURCE_ROOT}/packaging/ValidateDesktopFiles.cmake")
else()
    message(STATUS "desktop-file-validate and appstreamcli not found: desktop_files_validate test skipped")
endif()

set(CPACK_PACKAGE_NAME "${ZMR_APP_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "ZMR")
set(CPACK_PACKAGE_CONTACT "${ZMR_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "battery life estimator for wireless callboxes")
if(ZMR_HOMEPAGE_URL)
    set(CPACK_PACKAGE_HOMEPAGE_URL "${ZMR_HOMEPAGE_URL}")
endif()
set(CPACK_GENERATOR "DEB")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_NAME "${ZMR_APP_NAME}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's fonts, which shlibdeps cannot see. Qt's SVG plugins, which draw the logo and the
# icon, come with libqt6svg6, which shlibdeps names because the program links Qt SVG.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "ZMR Battery Life Calculator is a desktop program that works out the\n"
    "expected battery life of a Tolvane 4-Series wireless callbox from how\n"
    "it is set up and used.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
include(CPack)
