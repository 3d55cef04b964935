# Installing like a Linux application: the three programs in bin/, a menu entry with its icon, the
# AppStream metainfo, manual pages, the radio module's udev rule and the simulator's scenarios; and the
# Debian package of all that (`cpack -G DEB` in the build folder). The report templates and pictures are
# compiled into the programs, so an installed program and one in the build folder read the same ones.
include(GNUInstallDirs)

set(VELTRIX_APP_ID "io.veltrix.veltrix")
set(linux_dir ${CMAKE_SOURCE_DIR}/resources/linux)
# The system's rules folder, below the prefix (/usr/lib/udev/rules.d in the package).
set(VELTRIX_UDEV_RULES_DIR "lib/udev/rules.d" CACHE STRING "Where the radio module's udev rule is installed")

install(TARGETS veltrix veltrix-cli veltrix-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${linux_dir}/${VELTRIX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${linux_dir}/${VELTRIX_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/packaging/${VELTRIX_APP_ID}.metainfo.xml
               @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${VELTRIX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${linux_dir}/veltrix.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${linux_dir}/icons/${size}x${size}/veltrix.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/resources/70-veltrix-amb84.rules DESTINATION ${VELTRIX_UDEV_RULES_DIR})
# For --scenario: the demo is built in, these are the files to copy and change.
install(FILES ${CMAKE_SOURCE_DIR}/resources/simulator/demo.ini ${CMAKE_SOURCE_DIR}/resources/simulator/bcca_test.ini
        DESTINATION ${CMAKE_INSTALL_DATADIR}/veltrix/simulator)

# The package's documentation: copyright and a compressed changelog, as Debian expects them.
# The release date is the one in the metainfo, not the day of the build.
execute_process(COMMAND date -u -d "${VELTRIX_RELEASE_DATE}" "+%a, %d %b %Y 00:00:00 +0000"
                OUTPUT_VARIABLE VELTRIX_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE date_rc)
if(NOT date_rc EQUAL 0)
  message(FATAL_ERROR "VELTRIX_RELEASE_DATE is not a date: ${VELTRIX_RELEASE_DATE}")
endif()
configure_file(${linux_dir}/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
                   COMMAND gzip -9nf -k ${CMAKE_BINARY_DIR}/packaging/changelog
                   DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog VERBATIM)
add_custom_target(veltrix_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${linux_dir}/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Manual pages from each program's --help and --version. The sanitizer builds skip them: running their
# programs at build time would end the build on a leak report.
find_program(VELTRIX_HELP2MAN help2man)
if(VELTRIX_HELP2MAN AND NOT VELTRIX_SANITIZE AND NOT VELTRIX_TSAN)
  set(man_names
      "veltrix\;commission radio-linked balanced ventilation installations"
      "veltrix-cli\;the commissioning runs of Veltrix from the command line"
      "veltrix-sim\;a simulated Veltrix radio module and devices on a pty")
  set(man_pages)
  foreach(entry ${man_names})
    list(GET entry 0 prog)
    list(GET entry 1 name)
    set(page ${CMAKE_BINARY_DIR}/man/${prog}.1.gz)
    add_custom_command(
      OUTPUT ${page}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
      COMMAND ${VELTRIX_HELP2MAN} --no-info --section=1 --source=Veltrix --name=${name}
              --output=${CMAKE_BINARY_DIR}/man/${prog}.1 $<TARGET_FILE:${prog}>
      COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/man/${prog}.1
      DEPENDS ${prog} VERBATIM)
    list(APPEND man_pages ${page})
  endforeach()
  add_custom_target(veltrix_man ALL DEPENDS ${man_pages})
  install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(STATUS "No manual pages in this build (help2man missing, or a sanitizer build)")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltrix)
set(CPACK_PACKAGE_VERSION ${VELTRIX_FILE_VERSION})
set(CPACK_PACKAGE_VENDOR "Veltrix developers")
set(CPACK_PACKAGE_CONTACT "Veltrix developers <packages@veltrix.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "commissioning tool for radio-linked balanced ventilation")
# The lines below the summary; CPack indents them and turns the empty line into " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Veltrix is the desktop tool with which an installer commissions a balanced
ventilation installation: refresh units, exhaust boxes and heating/cooling
units that talk through a USB radio module. It builds a project per
dwelling, uploads addresses, flows and box lists, puts units into
fine-tuning mode and prints PDF reports.

The package holds the window (veltrix), the command line (veltrix-cli),
the device simulator (veltrix-sim) and the udev rule that lets the
logged-in user and the group dialout use the radio module.")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://veltrix.example.org/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by Qt at run time, so not found by shlibdeps: the X11 and other platform plugins.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own texts of its standard dialogs (message box buttons) in Dutch and French; the program's
# own translations are built into it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
# A module already plugged in gets the rule at once. No script on removal: udev reloads its rules
# itself when the folder changes, and a package without one leaves nothing behind on "apt-get remove".
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${linux_dir}/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
