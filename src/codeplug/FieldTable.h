// Record layouts declared as data. Every block declares its fields once as a table of
// (offset, first bit, bit count, CSV column key); pages, the CLI, CSV transfer and tests read
// and write fields through the accessor below, which keeps every bit it was not asked to change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace varnholt {

struct FieldDef {
  std::string_view name;  // identifier in code and JSON
  uint16_t offset;        // byte offset within the record
  uint8_t bit;            // first bit (0 = least significant) of the little-endian value at offset
  uint8_t bits;           // width in bits, 1 to 32
  std::string_view csv;   // CSV column key, empty when the field is not exported
};

// Bytes the field touches, from offset.
constexpr size_t FieldByteSpan(const FieldDef& f) { return (static_cast<size_t>(f.bit) + f.bits + 7) / 8; }
constexpr uint32_t FieldMask(const FieldDef& f) { return f.bits >= 32 ? 0xFFFFFFFFu : ((1u << f.bits) - 1u); }
constexpr uint32_t FieldMax(const FieldDef& f) { return FieldMask(f); }

// Reads a field of a record. The record span must hold the field (checked; 0 when it does not).
uint32_t ReadField(std::span<const uint8_t> record, const FieldDef& f);
// Read-modify-write of a field; value is masked to the field's width. Returns false (and
// writes nothing) when the record span does not hold the field.
bool WriteField(std::span<uint8_t> record, const FieldDef& f, uint32_t value);

// Unchecked forms for callers that hold a pointer to a whole record of a known layout.
uint32_t ReadField(const uint8_t* record, const FieldDef& f);
void WriteField(uint8_t* record, const FieldDef& f, uint32_t value);

// Finds a field of a table by name; nullptr when absent.
const FieldDef* FindField(std::span<const FieldDef> table, std::string_view name);

}  // namespace varnholt
