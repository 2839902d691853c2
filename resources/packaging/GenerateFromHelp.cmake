# Makes a program's manual page (and, for the command-line program, its shell completion) from
# the program itself, so they cannot drift from it. Run with cmake -P and:
#   PROGRAM   the program to run           NAME     its installed name
#   VERSION   the project version          DATE     the release date (YYYY-MM-DD); SOURCE_DATE_EPOCH's
#                                                   date instead when that is set, as the programs say
#   AWK, GZIP the tools                    OUT_DIR  where the files go
# varnholt-cli prints its page and its command table itself (help --man, help --table); the
# desktop program's page is made from its --help by HelpToDocs.awk.
get_filename_component(here "${CMAKE_SCRIPT_MODE_FILE}" DIRECTORY)

# The desktop program answers --help and --version without a display.
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${PROGRAM}" --version OUTPUT_VARIABLE version_text RESULT_VARIABLE rc
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0 OR NOT version_text MATCHES " ${VERSION}$")
  message(FATAL_ERROR "${NAME} --version says '${version_text}', the project is ${VERSION}")
endif()
file(MAKE_DIRECTORY "${OUT_DIR}")
if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  string(TIMESTAMP DATE "%Y-%m-%d" UTC)  # CMake takes SOURCE_DATE_EPOCH for the time
endif()

if(NAME STREQUAL "varnholt-cli")
  execute_process(COMMAND "${PROGRAM}" help --man OUTPUT_FILE "${OUT_DIR}/${NAME}.1" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NAME} help --man failed (${rc})")
  endif()
  execute_process(COMMAND "${PROGRAM}" help --table OUTPUT_VARIABLE VARNHOLT_CLI_TABLE RESULT_VARIABLE rc
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0 OR VARNHOLT_CLI_TABLE STREQUAL "")
    message(FATAL_ERROR "${NAME} help --table failed (${rc})")
  endif()
  # The table sits between single quotes in both scripts.
  if(VARNHOLT_CLI_TABLE MATCHES "'")
    message(FATAL_ERROR "the command table of ${NAME} holds a quote")
  endif()
  configure_file("${here}/${NAME}.bash.in" "${OUT_DIR}/${NAME}.bash" @ONLY)
  configure_file("${here}/${NAME}.zsh.in" "${OUT_DIR}/${NAME}.zsh" @ONLY)
else()
  execute_process(COMMAND "${PROGRAM}" --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR help STREQUAL "")
    message(FATAL_ERROR "${NAME} --help failed (${rc})")
  endif()
  file(WRITE "${OUT_DIR}/${NAME}.help" "${help}")
  set(extra "${here}/${NAME}.1.extra")
  if(NOT EXISTS "${extra}")
    set(extra "")
  endif()
  execute_process(
    COMMAND "${AWK}" -v "prog=${NAME}" -v "version=Varnholt ${VERSION}" -v "date=${DATE}" -v "extra=${extra}"
            -f "${here}/HelpToDocs.awk" "${OUT_DIR}/${NAME}.help"
    OUTPUT_FILE "${OUT_DIR}/${NAME}.1" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "making the manual page of ${NAME} failed")
  endif()
endif()

# -n keeps the name and time out of the archive, so the same page gives the same bytes.
execute_process(COMMAND "${GZIP}" -9nc "${OUT_DIR}/${NAME}.1" OUTPUT_FILE "${OUT_DIR}/${NAME}.1.gz"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "compressing the manual page of ${NAME} failed")
endif()
