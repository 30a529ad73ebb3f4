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
set(ZMR_METAINFO_FILE "${ZMR_DATA_DIR}/com.zmr.BatteryLifeCalculator.metainfo.xml")
set(ZMR_ICON_SVG "${ZMR_DATA_DIR}/icon.svg")

find_package(Qt6 REQUIRED COMPONENTS Gui Svg)

# Build-time tool only; it is never installed.
add_executable(zmr-svg2png "${ZMR_SOURCE_ROOT}/packaging/svg2png.cpp")
target_link_libraries(zmr-svg2png PRIVATE Qt6::Gui Qt6::Svg)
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
install(FILES "${ZMR_DESKTOP_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${ZMR_METAINFO_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${ZMR_ICON_SVG}"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${ZMR_APP_NAME}.svg")

find_program(DESKTOP_FILE_VALIDATE_EXECUTABLE desktop-file-validate)
find_program(APPSTREAMCLI_EXECUTABLE appstreamcli)
if(DESKTOP_FILE_VALIDATE_EXECUTABLE OR APPSTREAMCLI_EXECUTABLE)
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
if(PROJECT_VERSION)
    set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
else()
    set(CPACK_PACKAGE_VERSION "1.0.0")
endif()
set(CPACK_PACKAGE_VENDOR "ZMR")
set(CPACK_PACKAGE_CONTACT "ZMR <support@zmr.example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "battery life estimator for wireless callboxes")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://zmr.example.com/")
set(CPACK_GENERATOR "DEB")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_NAME "${ZMR_APP_NAME}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SVG logo and icon are loaded through Qt's SVG plugins, which shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6 (>= 6.4), fonts-liberation, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "ZMR Battery Life Calculator is a desktop program that works out the\n"
    "expected battery life of a Tolvane 4-Series wireless callbox from how\n"
    "it is set up and used.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
include(CPack)
