/*
 * Holds four codeplug slots and the operations that load, compare, inspect and write a slot's
 * image. SetCodeplug checks the length against the two image sizes and the model. It then replaces
 * the slot's contents, records the result as the saved state, and rebuilds or clears the block
 * map. IsModified compares the image with the copy MarkSaved keeps. WriteCodeplugFile may update
 * the stored suffix CRC of a small image, then writes the file atomically under a trimmed path.
 */
#include "workspace/Workspace.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "codeplug/BlankTemplates.h"
#include "support/AtomicFile.h"

namespace varnholt {

// This is built once on first use. Its index order is the order of the URL keys used in the
// settings file.
const std::array<std::string, kUrlCount>& DefaultUrls() {
  static const std::array<std::string, kUrlCount> urls = {
      "http://ham-digital.org/status/users.csv",  "https://radioid.net/static/users.csv",
      "https://ham-digital.org/user_by_lh.php",   "http://ham-digital.org/status/rptrs.csv",
      "https://ham-digital.org/status/rptrs.csv", "http://ham-digital.org/rptr-by-id.php",
      "https://ham-digital.org/rptr-by-id.php",
  };
  return urls;
}

// The workspace has four slots, indices 0..3; Slot returns null for any other index.
Workspace::Workspace() : slot_list(4) {
  urls = DefaultUrls();
}

Codeplug* Workspace::Slot(int index) {
  return index >= 0 && index < static_cast<int>(slot_list.size()) ? &slot_list[index] : nullptr;
}
const Codeplug* Workspace::Slot(int index) const {
  return index >= 0 && index < static_cast<int>(slot_list.size()) ? &slot_list[index] : nullptr;
}

int Workspace::SetCodeplug(int slot, int model, const std::string& file_name_in, const uint8_t* bytes,
                           long long length) {
  // The caller may pass the slot's own file name or image; take copies before emptying it.
  const std::string file_name = file_name_in;
  std::vector<uint8_t> own_bytes;
  Codeplug* s = Slot(slot);
  // The bytes may point into this slot's own image, which is cleared further down. They are copied
  // first, capped at the image's size, so the later assign never reads freed memory.
  if (s && bytes && length > 0 && !s->image.empty() && bytes >= s->image.data() &&
      bytes < s->image.data() + s->image.size()) {
    own_bytes.assign(bytes, bytes + std::min<size_t>(static_cast<size_t>(length), s->image.size()));
    bytes = own_bytes.data();
    length = static_cast<long long>(own_bytes.size());
  }
  if (!s) return -1;
  if (length < 0) length = 0;
  // Only the two image lengths are accepted. A zero length or null bytes empties the slot instead.
  if (length > 0 && static_cast<size_t>(length) != kSmallImageSize && static_cast<size_t>(length) != kLargeImageSize)
    return -1;
  // An image must be of its model's class, or the block map would point past its end.
  if (bytes && length > 0 && IsKnownModel(model) && static_cast<size_t>(length) != ImageSizeForModel(model)) return -1;
  // When the slot already holds the same model, name and bytes, the contents are kept and only the
  // saved copy and block map are refreshed.
  bool same = bytes && model == s->model && file_name == s->file_name &&
              static_cast<size_t>(length) == s->image.size() && std::equal(s->image.begin(), s->image.end(), bytes);
  if (!same) {
    s->model = kNoModel;
    s->file_name.clear();
    s->image.clear();
    s->image.shrink_to_fit();
    s->saved_image.clear();
    s->saved_image.shrink_to_fit();
    if (bytes && length > 0) {
      s->model = model;
      s->file_name = file_name;
      s->image.assign(bytes, bytes + length);
    }
  }
  // The saved copy is taken even when the slot was emptied, so a freshly loaded image never counts
  // as modified.
  MarkSaved(slot);
  if (bytes && s->model != kNoModel)
    ComputeBlockMap(*s);
  else
    s->ClearBlockMap();
  return 0;
}

// The fast path moves the vector into the slot without copying. It is taken only when the slot
// exists and the length matches a known model; every other case goes through the checking copy
// above.
int Workspace::SetCodeplug(int slot, int model, const std::string& file_name, std::vector<uint8_t>&& image) {
  Codeplug* s = Slot(slot);
  size_t length = image.size();
  if (!s || length == 0 || !IsKnownModel(model) || length != ImageSizeForModel(model))
    return SetCodeplug(slot, model, file_name, image.data(), static_cast<long long>(length));
  // The name is copied before assigning, because file_name may refer to the slot's own name.
  std::string name = file_name;  // may be the slot's own
  s->model = model;
  s->file_name = std::move(name);
  s->image = std::move(image);
  MarkSaved(slot);
  ComputeBlockMap(*s);
  return 0;
}

bool Workspace::IsModified(int slot) const {
  const Codeplug* s = Slot(slot);
  if (!s || s->image.empty()) return false;
  // A slot with no file name or no saved copy always counts as modified, as a new codeplug does.
  if (s->file_name.empty() || s->saved_image.empty()) return true;
  if (s->saved_image.size() < s->image.size()) return true;
  return std::memcmp(s->image.data(), s->saved_image.data(), s->image.size()) != 0;
}

void Workspace::MarkSaved(int slot) {
  Codeplug* s = Slot(slot);
  if (!s) return;
  s->saved_image = s->image;
}

bool Workspace::HasPasswords(int slot) const {
  const Codeplug* s = Slot(slot);
  // Images of 0x22C5 bytes or fewer never report passwords. Otherwise any one of the three tested
  // bytes is enough to return true.
  if (!s || s->image.size() <= 0x22C5) return false;
  const auto& im = s->image;
  return (im[0x22A6] & 0x20) == 0 || im[0x22C5] != 0xFF || im[0x22C1] != 0xFF;
}

// Returns the number of bytes written. The error codes are -1 for no slot, -2 for an empty slot,
// -3 for a blank path, -4 when the file cannot be created and -5 when writing fails.
long long Workspace::WriteCodeplugFile(int slot, const std::string& path) {
  Codeplug* s = Slot(slot);
  if (!s) return -1;
  if (s->image.empty()) return -2;
  // This changes the slot's image itself before the write, which is why the undo history has
  // Absorb.
  if (s->image.size() == kSmallImageSize) StoreSuffixCrc(s->image);
  // Surrounding whitespace is trimmed, so "  a.bin\n" writes to "a.bin".
  auto first = path.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string::npos) return -3;
  auto last = path.find_last_not_of(" \t\r\n\f\v");
  std::string trimmed = path.substr(first, last - first + 1);
  switch (WriteFileAtomically(trimmed, s->image.data(), s->image.size())) {
    case WriteFileResult::Ok:
      return static_cast<long long>(s->image.size());
    case WriteFileResult::CreateFailed:
      return -4;
    case WriteFileResult::WriteFailed:
      return -5;
  }
  // This is reached only for a result outside the listed cases.
  return -5;
}

}  // namespace varnholt
