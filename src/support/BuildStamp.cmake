# Writes BuildStamp.cpp, the definitions of support/BuildInfo.h, at every build (cmake -P):
#   OUT           the file to write             VERSION       the project version
#   RELEASE_DATE  YYYY-MM-DD                    SOURCE_DIR    the checkout, asked for its commit
#   COMMIT        the commit, when the source is no git checkout (optional)
# The date is SOURCE_DATE_EPOCH's when that is set, the release date otherwise: never the clock.
# The file is replaced only when its text changes, so an unchanged commit rebuilds nothing.
if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH '$ENV{SOURCE_DATE_EPOCH}' is not a number of seconds")
  endif()
  string(TIMESTAMP date "%Y-%m-%d" UTC)  # CMake takes SOURCE_DATE_EPOCH for the time
else()
  set(date "${RELEASE_DATE}")
endif()
if(NOT date MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
  message(FATAL_ERROR "the build date '${date}' is not YYYY-MM-DD")
endif()

set(commit "${COMMIT}")
if(commit STREQUAL "")
  find_program(git git)
  if(git)
    execute_process(COMMAND "${git}" -C "${SOURCE_DIR}" rev-parse --verify -q HEAD
                    OUTPUT_VARIABLE head RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(rc EQUAL 0 AND head MATCHES "^[0-9a-f]+$")
      string(SUBSTRING "${head}" 0 12 commit)
      # Tracked files that differ from the commit: the build is not quite that commit.
      execute_process(COMMAND "${git}" -C "${SOURCE_DIR}" status --porcelain --untracked-files=no
                      OUTPUT_VARIABLE changes RESULT_VARIABLE rc ERROR_QUIET)
      if(rc EQUAL 0 AND NOT changes STREQUAL "")
        string(APPEND commit "-modified")
      endif()
    endif()
  endif()
endif()
if(NOT commit MATCHES "^[0-9A-Za-z._+-]*$")
  message(FATAL_ERROR "the commit '${commit}' holds other characters than letters, digits and . _ + -")
endif()

set(text "// Written by src/support/BuildStamp.cmake at build time.
#include \"support/BuildInfo.h\"

namespace varnholt {
std::string_view BuildVersion() { return \"${VERSION}\"; }
std::string_view BuildDate() { return \"${date}\"; }
std::string_view BuildCommit() { return \"${commit}\"; }
}  // namespace varnholt
")
set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
