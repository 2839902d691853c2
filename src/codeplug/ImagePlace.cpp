/*
 * Maps image offsets and byte ranges back to the page area, and the record within it, that owns
 * them. Stretches lists the fixed stretches first, then each block whose start and count the slot
 * holds. LocateImageOffset returns the first stretch that contains an offset, with -1 for headers,
 * record-less stretches and GPS. RecordsTouched collects the sorted, unique record indexes of one
 * area that any range overlaps.
 */
#include "codeplug/ImagePlace.h"

#include <algorithm>

#include "codeplug/ButtonsBlock.h"
#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/DtmfBlock.h"
#include "codeplug/EmergencySystemBlock.h"
#include "codeplug/GeneralSettingsBlock.h"
#include "codeplug/GpsBlock.h"
#include "codeplug/MenusBlock.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ScanListBlock.h"
#include "codeplug/TextMessageBlock.h"
#include "codeplug/VfoBlock.h"
#include "codeplug/ZoneBlock.h"

namespace varnholt {

namespace {

// One stretch of the image: [start, start + header + count * size); records after the header.
struct Stretch {
  ImageArea area;
  size_t start;
  size_t header;
  size_t record_size;  // 0: no records
  size_t count;
  // For example, header 0, record_size 16 and count 16 give start + 256. A record-less stretch
  // ends after its header.
  size_t end() const { return start + header + (record_size ? record_size * count : 0); }
};

// The last programmed date and the CPS version lie among the general settings but are shown on
// the Basic page.
constexpr size_t kIdentityStart = 0x2225;
constexpr size_t kGeneralStart = 0x2235;

// LocateImageOffset uses the first stretch that contains the offset, so this order decides any
// overlap.
std::vector<Stretch> Stretches(const Codeplug& s) {
  std::vector<Stretch> out = {
      {ImageArea::Basic, kModelStringOffset, kRadioMemoryOffset - kModelStringOffset, 0, 0},
      {ImageArea::Basic, kIdentityStart, kGeneralStart - kIdentityStart, 0, 0},
      {ImageArea::General, kGeneralStart, kMenuSettingsOffset - kGeneralStart, 0, 0},
      {ImageArea::Menus, kMenuSettingsOffset, kButtonsImageOffset - kMenuSettingsOffset, 0, 0},
  };
  auto add = [&](ImageArea area, size_t start, size_t header, size_t size, int count) {
    // Blocks with start offset 0, or with no records, are left out.
    if (start && count > 0) out.push_back({area, start, header, size, static_cast<size_t>(count)});
  };
  add(ImageArea::Buttons, s.buttons, kButtonsBlockSize, 0, 1);
  add(ImageArea::TextMessages, s.text_messages, 0, kTextMessageSize, kTextMessageCount);
  // The privacy key stretch runs from enhanced_keys up to emergency_systems, so it is added only
  // when that difference is positive.
  if (s.enhanced_keys && s.emergency_systems > s.enhanced_keys)
    add(ImageArea::PrivacyKeys, s.enhanced_keys, s.emergency_systems - s.enhanced_keys, 0, 1);
  add(ImageArea::EmergencySystems, s.emergency_systems, kEmergencyHeaderSize, kEmergencyRecordSize,
      kEmergencySystemCount);
  add(ImageArea::Contacts, s.contacts, 0, kContactRecordSize, s.contact_count);
  add(ImageArea::RxGroups, s.rx_groups, 0, kRxGroupRecordSize, s.rx_group_count);
  add(ImageArea::Zones, s.zones, 0, kZoneRecordSize, s.zone_count);
  // Zone extensions also map to Zones, so both blocks report record indexes under the same area.
  add(ImageArea::Zones, s.zone_extensions, 0, kZoneExtensionSize, s.zone_count);
  add(ImageArea::ScanLists, s.scan_lists, 0, kScanListRecordSize, s.scan_list_count);
  add(ImageArea::Channels, s.channels, 0, kChannelRecordSize, s.channel_count);
  add(ImageArea::Dtmf, s.dtmf, kDtmfBlockSize, 0, 1);
  add(ImageArea::Gps, s.gps_systems, 0, kGpsEntrySize, kGpsEntryCount);
  add(ImageArea::Vfo, s.vfos, 0, kVfoRecordSize, s.vfo_count);
  return out;
}

}  // namespace

ImagePlace LocateImageOffset(const Codeplug& s, size_t offset) {
  if (!s.loaded() || offset >= s.image.size()) return {};
  for (const Stretch& st : Stretches(s)) {
    if (offset < st.start || offset >= st.end()) continue;
    size_t in = offset - st.start;
    // Headers and record-less stretches report record -1.
    if (st.record_size == 0 || in < st.header) return {st.area, -1};
    // For example, with header 0 and 64-byte records, offset start + 130 falls in record 2.
    int record = static_cast<int>((in - st.header) / st.record_size);
    // The GPS systems are settings rows, not a record list.
    return {st.area, st.area == ImageArea::Gps ? -1 : record};
  }
  return {};
}

std::vector<int> RecordsTouched(const Codeplug& s, ImageArea area, const std::vector<ByteRange>& ranges) {
  std::vector<int> records;
  if (!s.loaded()) return records;
  for (const Stretch& st : Stretches(s)) {
    if (st.area != area || st.record_size == 0 || area == ImageArea::Gps) continue;
    size_t first = st.start + st.header;
    for (const ByteRange& r : ranges) {
      size_t a = std::max(r.offset, first), b = std::min(r.offset + r.length, st.end());
      if (a >= b) continue;
      // For example, with 64-byte records, a 10-byte range starting 60 bytes past the header
      // covers k = 0 to 1.
      for (size_t k = (a - first) / st.record_size; k <= (b - 1 - first) / st.record_size; ++k)
        records.push_back(static_cast<int>(k));
    }
  }
  // Ranges can overlap, and both zone stretches can give the same index, so the indexes are sorted
  // and duplicates removed.
  std::sort(records.begin(), records.end());
  records.erase(std::unique(records.begin(), records.end()), records.end());
  return records;
}

}  // namespace varnholt
