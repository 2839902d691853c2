# Installed files beyond the programs and the desktop entry: manual pages and shell completion
# made from the programs' own --help, the AppStream metainfo, the udev rule, the Debian changelog
# and copyright; and the Debian package (cpack -G DEB, see scripts/package).

option(VARNHOLT_DOCS "Make the manual pages and shell completion from the programs' --help" ON)
if(CMAKE_CROSSCOMPILING)
  set(VARNHOLT_DOCS OFF)
endif()
set(VARNHOLT_MAINTAINER "The Varnholt developers <varnholt@users.noreply.github.com>"
    CACHE STRING "Maintainer of the Debian package (name <address>)")

set(packaging_dir ${CMAKE_SOURCE_DIR}/resources/packaging)
set(generated_dir ${CMAKE_BINARY_DIR}/generated)

# ---- AppStream metainfo: what software centres show ----
string(REGEX REPLACE "/+$" "" VARNHOLT_HOMEPAGE_URL "${PROJECT_HOMEPAGE_URL}")
set(VARNHOLT_BUGTRACKER_URL "${VARNHOLT_HOMEPAGE_URL}/issues")
set(VARNHOLT_SCREENSHOT_URL "${VARNHOLT_SCREENSHOT_BASE_URL}/docs/screenshot.png")
# The picture's size, from its PNG header (width and height at bytes 16 to 23), so that a renewed
# picture cannot leave the metainfo behind.
set(screenshot ${CMAKE_SOURCE_DIR}/docs/screenshot.png)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${screenshot})
file(READ ${screenshot} png_size OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING "${png_size}" 0 8 width_hex)
string(SUBSTRING "${png_size}" 8 8 height_hex)
math(EXPR VARNHOLT_SCREENSHOT_WIDTH "0x${width_hex}")
math(EXPR VARNHOLT_SCREENSHOT_HEIGHT "0x${height_hex}")
configure_file(${CMAKE_SOURCE_DIR}/resources/io.github.varnholt.Varnholt.metainfo.xml.in
               ${generated_dir}/io.github.varnholt.Varnholt.metainfo.xml @ONLY)
install(FILES ${generated_dir}/io.github.varnholt.Varnholt.metainfo.xml DESTINATION share/metainfo)

# ---- udev: the radio's bootloader for the person at the computer ----
install(FILES ${CMAKE_SOURCE_DIR}/resources/60-varnholt-dfu.rules DESTINATION lib/udev/rules.d)

# ---- Debian changelog and copyright ----
execute_process(COMMAND date -u -R -d "${VARNHOLT_RELEASE_DATE}" OUTPUT_VARIABLE VARNHOLT_RELEASE_DATE_RFC2822
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE date_rc)
if(NOT date_rc EQUAL 0)
  message(FATAL_ERROR "VARNHOLT_RELEASE_DATE '${VARNHOLT_RELEASE_DATE}' is not a date")
endif()
configure_file(${packaging_dir}/changelog.in ${generated_dir}/changelog @ONLY)
find_program(VARNHOLT_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${generated_dir}/changelog.gz
                   COMMAND ${VARNHOLT_GZIP} -9nf ${generated_dir}/changelog -c > ${generated_dir}/changelog.gz
                   DEPENDS ${generated_dir}/changelog)
add_custom_target(varnholt_changelog ALL DEPENDS ${generated_dir}/changelog.gz)
install(FILES ${generated_dir}/changelog.gz ${packaging_dir}/copyright DESTINATION share/doc/varnholt)

# ---- documents: the README, the radio's guide, the example codeplug documents ----
# Compressed as Debian keeps documents over 4 KiB; the examples stay as they are, to be copied.
set(docs_compressed)
foreach(doc README.md docs/radio.md docs/translations.md)
  get_filename_component(name ${doc} NAME)
  add_custom_command(OUTPUT ${generated_dir}/${name}.gz
                     COMMAND ${VARNHOLT_GZIP} -9nc ${CMAKE_SOURCE_DIR}/${doc} > ${generated_dir}/${name}.gz
                     DEPENDS ${CMAKE_SOURCE_DIR}/${doc})
  list(APPEND docs_compressed ${generated_dir}/${name}.gz)
endforeach()
add_custom_target(varnholt_documents ALL DEPENDS ${docs_compressed})
install(FILES ${docs_compressed} DESTINATION share/doc/varnholt)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/examples/ DESTINATION share/doc/varnholt/examples)

# ---- manual pages and completion, from the programs ----
if(VARNHOLT_DOCS)
  find_program(VARNHOLT_AWK NAMES awk mawk gawk REQUIRED)
  set(docs_outputs)
  foreach(program varnholt varnholt-cli)
    set(outputs ${generated_dir}/${program}.1.gz)
    set(inputs ${packaging_dir}/GenerateFromHelp.cmake)
    if(program STREQUAL "varnholt-cli")
      list(APPEND outputs ${generated_dir}/${program}.bash ${generated_dir}/${program}.zsh)
      list(APPEND inputs ${packaging_dir}/${program}.bash.in ${packaging_dir}/${program}.zsh.in)
    else()
      list(APPEND inputs ${packaging_dir}/HelpToDocs.awk ${packaging_dir}/${program}.1.extra)
    endif()
    add_custom_command(
      OUTPUT ${outputs}
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> -DNAME=${program} -DVERSION=${PROJECT_VERSION}
              -DDATE=${VARNHOLT_RELEASE_DATE} -DAWK=${VARNHOLT_AWK} -DGZIP=${VARNHOLT_GZIP}
              -DOUT_DIR=${generated_dir} -P ${packaging_dir}/GenerateFromHelp.cmake
      DEPENDS ${program} ${inputs}
      COMMENT "Manual page of ${program} from the program"
      VERBATIM)
    list(APPEND docs_outputs ${outputs})
    install(FILES ${generated_dir}/${program}.1.gz DESTINATION share/man/man1)
  endforeach()
  add_custom_target(varnholt_docs ALL DEPENDS ${docs_outputs})
  install(FILES ${generated_dir}/varnholt-cli.bash DESTINATION share/bash-completion/completions
          RENAME varnholt-cli)
  install(FILES ${generated_dir}/varnholt-cli.zsh DESTINATION share/zsh/vendor-completions RENAME _varnholt-cli)
endif()

# ---- the Debian package ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnholt)
set(CPACK_PACKAGE_VENDOR "The Varnholt developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "codeplug editor for MD-380 family DMR radios")
# Debian shows the description as it is: lines under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Varnholt edits the codeplugs of DMR two-way radios of the MD-380 family
(MD-380, MD-390, MD-UV380, MD-UV390, MD-9600, MD-2017, DM-1701 and TP660):
channels, contacts, zones, scan lists, receive groups and the radio-wide
settings. It opens and saves the vendor's .rdt files, reads and writes the
codeplug of every one of these radios but the TP660 over USB (a udev rule
gives the person at the computer access to their DFU bootloader), keeps
codeplugs as YAML or JSON documents and downloads the DMR ID and repeater
databases. varnholt-cli does the same from a terminal and in scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VARNHOLT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VARNHOLT_HOMEPAGE_URL}")
# The libraries the programs link come from dpkg-shlibdeps; libcurl is loaded on the first
# download and Qt finds its display plugins at run time, so those two are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4, qt6-qpa-plugins")
# Qt's own texts (standard buttons, file dialogs) in the window's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${packaging_dir}/postinst ${packaging_dir}/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
