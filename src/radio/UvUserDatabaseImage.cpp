#include "radio/UvUserDatabaseImage.h"

#include <algorithm>
#include <cstring>

#include "support/Translate.h"

namespace varnholt {

namespace {

constexpr uint32_t kLargestId = 0xFFFFFF;  // three bytes

// Copies at most size - 1 bytes of text into a zero-filled field.
void PutField(uint8_t* field, size_t size, const std::string& text) {
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

// "name,city,state,country," into `text`, shortened to fit the field with its closing zero: the
// state gives way first, then the city, the country and the name. The buffers are reused from
// entry to entry.
void TextField(const DmrIdEntry& e, std::string (&fields)[4], std::string& text) {
  const char(*sources[4])[kDatabaseTextSize] = {&e.name, &e.city, &e.state, &e.country};
  const size_t room = kUvUserDatabaseTextSize - 1;
  size_t length = 4;  // the commas
  for (int f = 0; f < 4; ++f) {
    fields[f].clear();
    AppendRadioDisplayText(fields[f], EntryText(*sources[f]));
    length += fields[f].size();
  }
  for (int f : {2, 1, 3, 0}) {
    if (length <= room) break;
    const size_t cut = std::min(fields[f].size(), length - room);
    fields[f].resize(fields[f].size() - cut);
    length -= cut;
  }
  text.clear();
  for (const std::string& f : fields) {
    text += f;
    text += ',';
  }
}

}  // namespace

UserDatabaseImage BuildUvUserDatabaseImage(const std::vector<DmrIdEntry>& entries,
                                           const std::function<bool(const DmrIdEntry&)>& keep) {
  UserDatabaseImage image;
  std::vector<const DmrIdEntry*> chosen;
  chosen.reserve(entries.size());
  for (const DmrIdEntry& e : entries) {
    // An ID that three bytes cannot hold has no place in the list.
    if (e.id < 1 || static_cast<uint32_t>(e.id) > kLargestId || (keep && !keep(e))) continue;
    chosen.push_back(&e);
  }
  // The radio searches the list by ID: ascending and unique, whatever order it came in.
  auto by_id = [](const DmrIdEntry* a, const DmrIdEntry* b) { return a->id < b->id; };
  if (!std::is_sorted(chosen.begin(), chosen.end(), by_id)) std::stable_sort(chosen.begin(), chosen.end(), by_id);
  chosen.erase(std::unique(chosen.begin(), chosen.end(),
                           [](const DmrIdEntry* a, const DmrIdEntry* b) { return a->id == b->id; }),
               chosen.end());
  image.considered = chosen.size();
  image.written = std::min(chosen.size(), kUvUserDatabaseMaxEntries);

  const size_t used = kUvUserDatabaseEntriesOffset + image.written * kUvUserDatabaseEntrySize;
  image.bytes.assign((used + 1023) / 1024 * 1024, 0xFF);
  uint8_t* out = image.bytes.data();
  out[0] = static_cast<uint8_t>(image.written >> 16);
  out[1] = static_cast<uint8_t>(image.written >> 8);
  out[2] = static_cast<uint8_t>(image.written);

  uint8_t* item = out + kUvUserDatabaseIndexOffset;
  uint32_t run = 0xFFFFFFFF;
  std::string fields[4], text, call;
  for (size_t i = 0; i < image.written; ++i) {
    const DmrIdEntry& e = *chosen[i];
    const uint32_t id = static_cast<uint32_t>(e.id);
    if (id >> 12 != run) {
      // A new run of IDs sharing bits 23..12: at most 4096 of them, so the index never overflows.
      run = id >> 12;
      const uint32_t number = static_cast<uint32_t>(i + 1);
      item[0] = static_cast<uint8_t>(id >> 16);
      item[1] = static_cast<uint8_t>(((id >> 12) & 0x0F) << 4 | ((number >> 16) & 0x0F));
      item[2] = static_cast<uint8_t>(number >> 8);
      item[3] = static_cast<uint8_t>(number);
      item += 4;
    }
    uint8_t* entry = out + kUvUserDatabaseEntriesOffset + i * kUvUserDatabaseEntrySize;
    entry[0] = static_cast<uint8_t>(id);
    entry[1] = static_cast<uint8_t>(id >> 8);
    entry[2] = static_cast<uint8_t>(id >> 16);
    entry[3] = 0xFF;
    call.clear();
    AppendRadioDisplayText(call, EntryText(e.callsign));
    PutField(entry + 4, kUvUserDatabaseCallSignSize, call);
    TextField(e, fields, text);
    PutField(entry + 4 + kUvUserDatabaseCallSignSize, kUvUserDatabaseTextSize, text);
  }
  return image;
}

std::string UvUserDatabaseFitText(const UserDatabaseImage& image) {
  return FormatText(
      VT("UserDatabase", "%1 of %2 entries fit in the radio's user database (at most %3)"),
      {std::to_string(image.written), std::to_string(image.considered), std::to_string(kUvUserDatabaseMaxEntries)});
}

}  // namespace varnholt
