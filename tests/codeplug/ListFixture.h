// A blank codeplug with helpers to write the records the list tests need byte by byte.
#pragma once

#include <string>
#include <vector>

#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "harness/TestSupport.h"
#include "workspace/Workspace.h"

namespace varnholt::test {

// Each fixture loads its own blank codeplug, and every helper reads and writes that slot's image
// directly at byte offsets.
struct ListFixture {
  Workspace workspace;
  Codeplug* slot = nullptr;

  explicit ListFixture(int model) {
    LoadBlank(workspace, model);
    // The slot pointer is set after LoadBlank, so it points at the loaded first slot.
    slot = &workspace.slot_list[0];
  }
  Codeplug& s() { return *slot; }
  uint8_t* at(size_t off) { return s().image.data() + off; }
  uint16_t U16(size_t off) { return ReadU16(at(off)); }
  void SetU16(size_t off, uint16_t v) { WriteU16(at(off), v); }

  // Channels are 64-byte records numbered from 1. For example, channel 3 begins 128 bytes after
  // s().channels.
  size_t ChannelAt(int number) { return s().channels + 64 * static_cast<size_t>(number - 1); }
  // Names channel `number` and sets its mode (1 analogue, 2 digital).
  void Channel(int number, int mode, const std::string& name = "") {
    uint8_t* rec = at(ChannelAt(number));
    // Only the low two bits of byte 0 are replaced by the mode, and the other bits stay as they
    // were. The name goes at byte 32, and an empty name becomes Ch plus the number.
    rec[0] = static_cast<uint8_t>((rec[0] & ~3) | mode);
    WriteNameField(rec + 32, Utf8ToUtf16(name.empty() ? "Ch" + std::to_string(number) : name));
  }
  void Channels(int count, int mode = 2) {
    for (int n = 1; n <= count; ++n) Channel(n, mode);
  }
  // The channel's contact reference is the 16-bit value at byte 6 of the record.
  uint16_t ChannelContact(int number) { return U16(ChannelAt(number) + 6); }
  void SetChannelContact(int number, uint16_t c) { SetU16(ChannelAt(number) + 6, c); }
  uint8_t ChannelByte(int number, int offset) { return *at(ChannelAt(number) + offset); }
  void SetChannelByte(int number, int offset, uint8_t v) { *at(ChannelAt(number) + offset) = v; }

  // Contacts named "C<n>" with ID n.
  void Contacts(int count, int call_type = kGroupCall) {
    // Record index i gets the name C(i+1) and DMR ID i+1, so the contact number, the ID and the
    // name digit all match.
    for (int i = 0; i < count; ++i) {
      uint8_t* rec = ContactRecord(s(), i);
      MakeContactRecord(rec, Utf8ToUtf16("C" + std::to_string(i + 1)));
      WriteField(rec, contact_fields::kDmrId, static_cast<uint32_t>(i + 1));
      WriteField(rec, contact_fields::kCallType, static_cast<uint32_t>(call_type));
    }
  }
  std::string ContactNameAt(int index) { return Utf16ToUtf8(ContactName(s(), index, false)); }

  std::string NameAt(size_t off) { return Utf16ToUtf8(ReadNameField(at(off))); }
  void SetName(size_t off, const std::string& name) { WriteNameField(at(off), Utf8ToUtf16(name)); }

  // Reports whether the workspace counts slot 0 as changed.
  bool Modified() { return workspace.IsModified(0); }
};

}  // namespace varnholt::test
