// The DMR ID database from a terminal; shared with the radio command for write-userdb.
#pragma once

#include <string>
#include <vector>

#include "cli/CliSupport.h"
#include "radio/RadioSession.h"

namespace varnholt::cli {

// The data folder: --data-dir, else $VARNHOLT_DATA_DIR, else the one the desktop program uses.
std::string DataDirectory(const std::string& option);

// Writes the cached database into the radio, only the entries of these countries when given.
int WriteUserDatabaseCommand(Context& ctx, RadioSession& session, RadioJobHost& host,
                             const std::vector<std::string>& countries);

}  // namespace varnholt::cli
