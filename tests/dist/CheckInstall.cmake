# Installs the build into staging folders, once whole and once per package, and
# checks the installed trees.
function(stage folder)
  file(REMOVE_RECURSE ${folder})
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${folder}/usr ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install ${ARGN} failed: ${rc}")
  endif()
endfunction()

# Every regular file under folder, relative to it, sorted.
function(installed_files folder out)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${folder} ${folder}/*)
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

set(convert_files
  usr/bin/tresilva-convert
  usr/share/doc/tresilva-convert/changelog.gz
  usr/share/doc/tresilva-convert/copyright
  usr/share/man/man1/tresilva-convert.1.gz)
set(program_files
  usr/bin/tresilva
  usr/share/applications/tresilva.desktop
  usr/share/doc/tresilva/README
  usr/share/doc/tresilva/changelog.gz
  usr/share/doc/tresilva/copyright)
foreach(size 128 16 256 32 48 64)
  list(APPEND program_files usr/share/icons/hicolor/${size}x${size}/apps/tresilva.png)
endforeach()
list(APPEND program_files
  usr/share/lintian/overrides/tresilva
  usr/share/man/man1/tresilva.1.gz
  usr/share/metainfo/example.tresilva.tresilva99.metainfo.xml
  usr/share/tresilva/DOCFR.HLP
  usr/share/tresilva/screenshots/configuration.png
  usr/share/tresilva/screenshots/main-window.png
  usr/share/tresilva/screenshots/rates.png)
list(SORT convert_files)
list(SORT program_files)

# Each package holds exactly its own files; nothing is installed outside them.
foreach(component convert tresilva)
  if(component STREQUAL "convert")
    set(expected ${convert_files})
  else()
    set(expected ${program_files})
  endif()
  stage(${STAGE}/${component} --component ${component})
  installed_files(${STAGE}/${component} got)
  if(NOT got STREQUAL expected)
    string(REPLACE ";" "\n  " got "${got}")
    string(REPLACE ";" "\n  " expected "${expected}")
    message(FATAL_ERROR "component ${component} installs\n  ${got}\nexpected\n  ${expected}")
  endif()
endforeach()
stage(${STAGE}/all)
installed_files(${STAGE}/all got)
set(expected ${convert_files} ${program_files})
list(SORT expected)
if(NOT got STREQUAL expected)
  message(FATAL_ERROR "a whole installation differs from the two packages together:\n${got}")
endif()
set(root ${STAGE}/all)

# The command a script user installs must not bring the window program's libraries.
execute_process(COMMAND objdump -p ${root}/usr/bin/tresilva-convert OUTPUT_VARIABLE headers RESULT_VARIABLE rc)
string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${headers}")
if(NOT rc EQUAL 0 OR needed MATCHES "Qt|libX|libGL|fontconfig")
  message(FATAL_ERROR "tresilva-convert needs more than the C++ runtime: ${needed}")
endif()

file(READ ${root}/usr/share/applications/tresilva.desktop entry)
if(NOT entry MATCHES "\nPath=/[^\n]*/share/tresilva\n")
  message(FATAL_ERROR "the desktop entry does not start the program in its data folder:\n${entry}")
endif()

# Manual pages and changelogs: gzip without name or time stamp (bytes 4..7 are the
# time; byte 3 holds the flags, 8 = a file name follows), so two builds agree.
foreach(f usr/share/man/man1/tresilva.1.gz usr/share/man/man1/tresilva-convert.1.gz
          usr/share/doc/tresilva/changelog.gz usr/share/doc/tresilva-convert/changelog.gz)
  file(READ ${root}/${f} head LIMIT 8 HEX)
  if(NOT head MATCHES "^1f8b08..00000000$" OR head MATCHES "^1f8b0808")
    message(FATAL_ERROR "${f} is not gzipped without name and time stamp: ${head}")
  endif()
endforeach()

# The screenshots the metainfo announces are installed under the same names and sizes.
file(READ ${root}/usr/share/metainfo/example.tresilva.tresilva99.metainfo.xml metainfo)
string(REGEX MATCHALL "<image type=\"source\" width=\"[0-9]+\" height=\"[0-9]+\">[^<]+</image>" images "${metainfo}")
list(LENGTH images shots)
if(NOT shots EQUAL 3)
  message(FATAL_ERROR "the metainfo should announce the main window, the configuration and the rates: ${images}")
endif()
foreach(image ${images})
  string(REGEX MATCH "width=\"([0-9]+)\" height=\"([0-9]+)\">[^<]*/([^/<]+)<" _ "${image}")
  set(width ${CMAKE_MATCH_1})
  set(height ${CMAKE_MATCH_2})
  set(png ${root}/usr/share/tresilva/screenshots/${CMAKE_MATCH_3})
  if(NOT EXISTS ${png})
    message(FATAL_ERROR "screenshot not installed: ${png}")
  endif()
  # A PNG's width and height are the two big-endian words at offset 16.
  file(READ ${png} ihdr OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${ihdr} 0 8 whex)
  string(SUBSTRING ${ihdr} 8 8 hhex)
  math(EXPR w "0x${whex}")
  math(EXPR h "0x${hhex}")
  if(NOT w EQUAL width OR NOT h EQUAL height)
    message(FATAL_ERROR "${png} is ${w} x ${h}, the metainfo says ${width} x ${height}")
  endif()
endforeach()

# The freedesktop validators on the installed tree, as a software centre sees it.
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net --pedantic ${root}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree fails:\n${out}")
endif()
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${root}/usr/share/applications/tresilva.desktop
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR out MATCHES "error:|warning:")
  message(FATAL_ERROR "desktop-file-validate on the installed entry:\n${out}")
endif()
