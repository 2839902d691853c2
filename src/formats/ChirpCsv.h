// CHIRP channel lists (the CSV file CHIRP exports): each row becomes an analogue channel.
// Columns are found by their header names, so older and newer CHIRP layouts both read:
// Location, Name, Frequency (MHz), Duplex ("", "+", "-", "split", "off"), Offset (MHz, or the
// transmit frequency for "split"), Tone ("", "Tone", "TSQL", "DTCS", "Cross"), rToneFreq,
// cToneFreq, DtcsCode, DtcsPolarity ("NN": transmit then receive, R = inverted), RxDtcsCode,
// CrossMode ("Tone->Tone", "DTCS->", "->Tone" ...), Mode ("FM" wide, "NFM" narrow).
// Rows the radio cannot hold (other modes, frequencies outside its bands, transmit off,
// tone settings it has no place for) are skipped and counted.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "codeplug/Codeplug.h"
#include "formats/ChannelCsv.h"
#include "support/CsvText.h"

namespace varnholt {

// The header fields of a CHIRP export: "Location" first, with "Name" and "Frequency".
bool IsChirpHeader(const std::vector<std::string>& fields);

// Imports a CHIRP list from its header line (the reader's next line) on. Returns the number of
// channels stored.
int ImportChirpLines(Codeplug& slot, TextLineReader& lines, ImportCounts& counts);

}  // namespace varnholt
