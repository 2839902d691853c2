// Which part of a codeplug an image offset belongs to: the block (named after the page that
// edits it) and, in the record lists, the record. Undo and redo use it to show what they changed.
#pragma once

#include <cstddef>
#include <vector>

#include "codeplug/Codeplug.h"

namespace varnholt {

enum class ImageArea {
  None,  // the container, the suffix, memory no page edits
  Basic,
  General,
  Menus,
  Buttons,
  TextMessages,
  PrivacyKeys,
  EmergencySystems,
  Contacts,
  RxGroups,
  Zones,
  ScanLists,
  Channels,
  Dtmf,
  Gps,
  Vfo,
};

struct ImagePlace {
  ImageArea area = ImageArea::None;
  int record = -1;  // 0-based record of a list (a zone's extension counts as its zone); else -1
};

ImagePlace LocateImageOffset(const Codeplug& slot, size_t offset);

// The records of `area` that the byte ranges [offset, offset + length) touch, ascending, each
// once.
struct ByteRange {
  size_t offset;
  size_t length;
};
std::vector<int> RecordsTouched(const Codeplug& slot, ImageArea area, const std::vector<ByteRange>& ranges);

}  // namespace varnholt
