/*
 * Implements the field-table accessors by loading the bytes a field spans as a little-endian
 * integer, shifting and masking to its bits, and storing the same bytes back after a write. The
 * span forms check the width and the bounds and then call the pointer forms. FindField looks up a
 * definition by name.
 */
#include "codeplug/FieldTable.h"

namespace varnholt {

namespace {
// A 64-bit accumulator is needed because a 32-bit field that does not start at bit 0 spans five
// bytes.
uint64_t LoadLe(const uint8_t* p, size_t n) {
  uint64_t v = 0;
  for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
  return v;
}
void StoreLe(uint8_t* p, size_t n, uint64_t v) {
  for (size_t i = 0; i < n; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
}  // namespace

uint32_t ReadField(const uint8_t* record, const FieldDef& f) {
  uint64_t v = LoadLe(record + f.offset, FieldByteSpan(f));
  // Example: alarm_mode (offset 32, bit 4, width 2) spans one byte and reads (byte >> 4) & 3.
  return static_cast<uint32_t>((v >> f.bit) & FieldMask(f));
}

void WriteField(uint8_t* record, const FieldDef& f, uint32_t value) {
  size_t n = FieldByteSpan(f);
  uint64_t mask = static_cast<uint64_t>(FieldMask(f)) << f.bit;
  uint64_t v = LoadLe(record + f.offset, n);
  // Masking the shifted value keeps a value that is too large out of the neighbouring bits.
  // Writing 5 to alarm_mode stores 1: (5 << 4) & 0x30 = 0x10.
  v = (v & ~mask) | ((static_cast<uint64_t>(value) << f.bit) & mask);
  StoreLe(record + f.offset, n, v);
}

uint32_t ReadField(std::span<const uint8_t> record, const FieldDef& f) {
  // Width 0 marks fields such as names that have no bit form, so they read as 0.
  if (f.bits == 0 || f.bits > 32 || f.offset + FieldByteSpan(f) > record.size()) return 0;
  return ReadField(record.data(), f);
}

bool WriteField(std::span<uint8_t> record, const FieldDef& f, uint32_t value) {
  if (f.bits == 0 || f.bits > 32 || f.offset + FieldByteSpan(f) > record.size()) return false;
  WriteField(record.data(), f, value);
  return true;
}

const FieldDef* FindField(std::span<const FieldDef> table, std::string_view name) {
  for (const FieldDef& f : table)
    if (f.name == name) return &f;
  return nullptr;
}

}  // namespace varnholt
