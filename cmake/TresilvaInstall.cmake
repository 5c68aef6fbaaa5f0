# Installation and the two Debian packages: tresilva (the window program with
# everything it shows) and tresilva-convert (the command, on the C++ runtime alone).
include(GNUInstallDirs)

# The desktop entry starts the program in its data folder, where the help document lies.
set(TRESILVA_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/tresilva)
set(dist ${PROJECT_BINARY_DIR}/dist)

foreach(program tresilva tresilva-convert)
  set(component tresilva)
  if(program STREQUAL "tresilva-convert")
    set(component convert)
  endif()
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${component})
    # A stripped binary also loses the compilers' .comment notes, as Debian's own tools do.
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
                    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\")
                  endif()"
            COMPONENT ${component})
  endif()
endforeach()

# Manual pages and the changelog are installed gzipped (-9, no name or time stamp,
# so that two builds give the same bytes).
set(gzipped)
foreach(page tresilva tresilva-convert)
  configure_file(${PROJECT_SOURCE_DIR}/dist/${page}.1 ${dist}/${page}.1 @ONLY)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/dist/changelog ${dist}/changelog COPYONLY)
foreach(file tresilva.1 tresilva-convert.1 changelog)
  add_custom_command(OUTPUT ${dist}/${file}.gz
                     COMMAND gzip -9nkf ${dist}/${file}
                     DEPENDS ${dist}/${file}
                     COMMENT "Compressing ${file}")
  list(APPEND gzipped ${dist}/${file}.gz)
endforeach()
add_custom_target(tresilva_dist ALL DEPENDS ${gzipped})

install(FILES ${dist}/tresilva.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tresilva)
install(FILES ${dist}/tresilva-convert.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT convert)
foreach(component tresilva convert)
  set(package tresilva)
  if(component STREQUAL "convert")
    set(package tresilva-convert)
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/dist/copyright ${dist}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/dist/README DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tresilva COMPONENT tresilva)
install(FILES ${PROJECT_SOURCE_DIR}/dist/tresilva.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME tresilva COMPONENT tresilva)

install(FILES ${PROJECT_SOURCE_DIR}/assets/help/DOCFR.HLP DESTINATION ${CMAKE_INSTALL_DATADIR}/tresilva
        COMPONENT tresilva)
configure_file(${PROJECT_SOURCE_DIR}/dist/tresilva.desktop.in ${dist}/tresilva.desktop @ONLY)
install(FILES ${dist}/tresilva.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT tresilva)
install(FILES ${PROJECT_SOURCE_DIR}/dist/example.tresilva.tresilva99.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT tresilva)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/icon/hicolor/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
        COMPONENT tresilva)
# The screenshots the metainfo names, under the same file names.
foreach(shot "app-main-typed.png:main-window.png" "app-config.png:configuration.png" "app-rates.png:rates.png")
  string(REPLACE ":" ";" shot ${shot})
  list(GET shot 0 from)
  list(GET shot 1 to)
  install(FILES ${PROJECT_SOURCE_DIR}/docs/screenshots/${from} DESTINATION ${CMAKE_INSTALL_DATADIR}/tresilva/screenshots
          RENAME ${to} COMPONENT tresilva)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tresilva)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tresilva Logiciels")
set(CPACK_PACKAGE_CONTACT "Tresilva Logiciels <contact@tresilva.example>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tresilva Logiciels <contact@tresilva.example>")
# Each package's description below starts with its own synopsis; CPack would put a
# common summary above it unless that summary is left at CPack's default text.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.tresilva.example/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL tresilva convert)
set(CPACK_DEBIAN_TRESILVA_PACKAGE_NAME tresilva)
set(CPACK_DEBIAN_CONVERT_PACKAGE_NAME tresilva-convert)
# The libraries come from the binaries themselves (dpkg-shlibdeps); the Qt platform
# plugins, the fonts the layouts name and Qt's French texts are loaded at run time,
# so the window program names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_TRESILVA_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, fonts-comic-neue")
set(CPACK_DEBIAN_TRESILVA_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland, xdg-utils")
set(CPACK_DEBIAN_TRESILVA_PACKAGE_SUGGESTS "tresilva-convert")
# First line the synopsis, then the extended description (lines under 80 columns).
set(CPACK_DEBIAN_TRESILVA_DESCRIPTION "Euro currency converter calculator
Tresilva 99 converts an amount into fifteen currencies at once: the eleven
former national currencies of the first euro-zone members at their fixed
rates, the euro, and the US dollar, the pound sterling and the yen at rates
the user edits, with the exact rounding of a 48-bit real. The windows are
in French.")
set(CPACK_DEBIAN_CONVERT_DESCRIPTION "Euro currency converter for scripts
tresilva-convert prints, for an amount typed in one currency, the fifteen
results the Tresilva 99 window shows: the eleven former national currencies
of the first euro-zone members at their fixed rates, the euro, and the US
dollar, the pound sterling and the yen, one line each. It reads the amount
from its arguments or pairs from standard input.")
include(CPack)
