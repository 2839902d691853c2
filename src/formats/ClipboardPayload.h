// Records on the clipboard: one private format per record kind, named as the radio vendors'
// software names it, carrying a 9-byte header (format number, record count, source model code)
// and the records as stored in the image. The format number is a fixed hash of the name, so
// two running copies of the program agree on it.
//
// Pasting checks the block before reading any record, writes the records into the first free
// records of the target and then points every reference they hold that lies beyond the
// target's records in use at "none" (member lists drop such members and close up).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codeplug/Codeplug.h"

namespace varnholt {

enum class RecordKind { Channel, Zone, ScanList, RxGroup, Contact };

inline constexpr size_t kClipboardHeaderSize = 9;

// "tyt_code_plug_channel_entry" ...
std::string_view ClipboardFormatName(RecordKind kind);
// 32-bit FNV-1a of the name.
uint32_t ClipboardFormatNumber(RecordKind kind);
// Bytes per record for a source model (zones carry their extension on the UV class).
size_t ClipboardRecordSize(RecordKind kind, int source_model);

// The block for the given list indices (in that order); indices outside the list are skipped.
std::vector<uint8_t> CopyRecords(const Codeplug& slot, RecordKind kind, std::span<const int> indices);

// A checked block: 0, or -2 when it is not a block of this kind (short, wrong format number,
// unknown model, size not matching the count).
struct ClipboardBlock {
  int model = 0;
  int count = 0;
  size_t record_size = 0;
  std::span<const uint8_t> records;
};
int DecodeClipboardBlock(std::span<const uint8_t> bytes, RecordKind kind, ClipboardBlock& out);

// Pastes after the records in use. Returns the number pasted (first_index receives the index
// of the first), or -1 no codeplug, -2 incorrect clipboard format, -3 no free space.
int PasteRecords(Codeplug& slot, RecordKind kind, std::span<const uint8_t> bytes, int* first_index = nullptr);
// The message for a failed paste.
std::string PasteErrorMessage(int code);

// List length and capacity of a kind's block in a slot.
int RecordListLength(const Codeplug& slot, RecordKind kind);
int RecordCapacity(const Codeplug& slot, RecordKind kind);

}  // namespace varnholt
