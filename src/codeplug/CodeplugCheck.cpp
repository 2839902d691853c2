#include "codeplug/CodeplugCheck.h"

#include <algorithm>
#include <cstdio>

#include "codeplug/BasicInfo.h"
#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/GeneralSettingsBlock.h"
#include "codeplug/References.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ScanListBlock.h"
#include "codeplug/ZoneBlock.h"

namespace varnholt {

namespace {

const char* TargetNoun(RefTarget target) {
  switch (target) {
    case RefTarget::Channel:
      return "channel";
    case RefTarget::Contact:
      return "contact";
    case RefTarget::RxGroup:
      return "receive group list";
    case RefTarget::ScanList:
      return "scan list";
    case RefTarget::Zone:
      return "zone";
    case RefTarget::EmergencySystem:
      return "emergency system";
    case RefTarget::TextMessage:
      return "text message";
  }
  return "record";
}

struct PlaceOf {
  const char* page;
  const char* noun;  // record noun, nullptr when the page shows no list of records
  int name_offset;   // of the name in the holder record, -1 none
};

PlaceOf HolderPlace(const ReferenceHolder& h) {
  switch (h.block) {
    case HolderBlock::Channels:
      return {"Channels", "Channel", static_cast<int>(kChannelNameOffset)};
    case HolderBlock::Contacts:
      return {"Digi Contacts", "Contact", static_cast<int>(kContactNameOffset)};
    case HolderBlock::Zones:
    case HolderBlock::ZoneExtensions:
      return {"Zones", "Zone", h.block == HolderBlock::Zones ? 0 : -1};
    case HolderBlock::ScanLists:
      return {"Scan Lists", "Scan list", 0};
    case HolderBlock::RxGroups:
      return {"Digi Rx Groups", "Group list", 0};
    case HolderBlock::EmergencySystems:
      return {"Digi Emergency Systems", "Emergency system", 0};
    case HolderBlock::TextMessages:
      return {"Digi Text Msg", "Text message", -1};
    case HolderBlock::Dtmf:
      return {"DTMF", "Entry", -1};
    case HolderBlock::Gps:
      return {"GPS", "Entry", -1};
    case HolderBlock::Vfos:
      return {"VFO", "VFO", -1};
    case HolderBlock::Image:
    case HolderBlock::None:
      break;
  }
  return {"Buttons", "Entry", -1};
}

std::string Quoted(const uint8_t* name_field) {
  return "\"" + Utf16ToUtf8(TrimUtf16(ReadNameField(name_field))) + "\"";
}

std::string RecordTitle(const char* noun, int index, const uint8_t* name_field) {
  std::string t = std::string(noun) + " " + std::to_string(index + 1);
  if (name_field) t += " " + Quoted(name_field);
  return t;
}

class Checker {
 public:
  explicit Checker(const Codeplug& s) : s_(s) {}

  void Add(CheckSeverity sev, CheckRule rule, const char* page, int record, std::string text) {
    out_.push_back({sev, rule, page, record, std::move(text)});
  }

  void References() {
    const int used_channels = ChannelUsedCount(s_);
    for (const ReferenceHolder& h : ReferenceHolders()) {
      int used = TargetsInUse(s_, h.target);
      int target_count = TargetCount(s_, h.target);
      RecordPredicate takes_part = h.counted ? h.counted : h.renumbered;
      PlaceOf place = HolderPlace(h);
      int records = HolderRecordCount(s_, h);
      for (int r = 0; r < records; ++r) {
        const uint8_t* rec = HolderRecord(s_, h, r);
        if (!rec || (takes_part && !takes_part(rec))) continue;
        // List records past the used ones are leftovers the radio never shows.
        if (h.block == HolderBlock::Channels && r >= used_channels) break;
        std::vector<uint16_t> values = ReadMembers(s_, h, r);
        for (size_t e = 0; e < values.size(); ++e) {
          int v = values[e];
          if (h.entries > 1 && (v == 0 || v > target_count)) break;  // end of the member list
          if (v == 0 || v > target_count || v <= used) continue;
          const uint8_t* name = nullptr;
          if (place.name_offset >= 0) name = rec + place.name_offset;
          std::string where = RecordTitle(place.noun, r, name);
          std::string text =
              h.entries > 1 ? where + ": member " + TargetNoun(h.target) + " " + std::to_string(v) + " is not in use"
                            : where + ": " + std::string(h.name) + " refers to " + TargetNoun(h.target) + " " +
                                  std::to_string(v) + ", which is not in use";
          int row = (h.block == HolderBlock::Image || h.block == HolderBlock::None) ? -1 : r;
          Add(CheckSeverity::Error, CheckRule::UnusedReference, place.page, row, std::move(text));
        }
      }
    }
  }

  void Channels() {
    const uint8_t* basic = s_.at(kBasicInfoOffset);
    uint8_t band_a = basic ? basic[1] : 0xFF, band_b = basic ? basic[2] : 0xFF;
    bool bands_known = BandLimits(band_a).has_value();
    int used = ChannelUsedCount(s_);
    for (int i = 0; i < used; ++i) {
      const uint8_t* rec = ChannelRecord(s_, i);
      if (!rec) break;
      std::string title = RecordTitle("Channel", i, rec + kChannelNameOffset);
      if (ChannelRecordIsDigital(rec)) {
        // Without a receive group list a channel still hears its contact's calls, so a missing
        // list alone is normal; without both it can neither call nor hear a group.
        bool contact = ReadField(rec, channel_fields::kContact) != 0;
        bool group_list = ReadField(rec, channel_fields::kRxGroup) != 0;
        if (!contact && !group_list)
          Add(CheckSeverity::Warning, CheckRule::ChannelWithoutGroupList, "Channels", i,
              title + ": digital channel without a contact or a receive group list");
        else if (!contact)
          Add(CheckSeverity::Warning, CheckRule::ChannelWithoutContact, "Channels", i,
              title + ": digital channel without a contact (it cannot transmit a call)");
      }
      if (!bands_known) continue;
      bool rx_only = ReadField(rec, channel_fields::kRxOnly) != 0;
      for (bool tx : {false, true}) {
        if (tx && rx_only) continue;
        std::optional<uint32_t> hz = DecodeFrequency(rec + (tx ? 20 : 16));
        if (!hz) {
          Add(CheckSeverity::Error, CheckRule::FrequencyOutsideBands, "Channels", i,
              title + (tx ? ": transmit" : ": receive") + " frequency is not a valid number");
          continue;
        }
        if (ClampToBands(*hz, s_.model, band_a, band_b) != *hz)
          Add(CheckSeverity::Error, CheckRule::FrequencyOutsideBands, "Channels", i,
              title + (tx ? ": transmit" : ": receive") + " frequency " + FormatFrequency(rec + (tx ? 20 : 16), '.') +
                  " MHz is outside the radio's bands");
      }
    }
  }

  void Lists() {
    int zones = CountZones(s_);
    for (int i = 0; i < zones; ++i) {
      bool empty =
          ZoneMembers(s_, i, ZoneBank::A).empty() && (!HasBankB(s_) || ZoneMembers(s_, i, ZoneBank::B).empty());
      if (empty)
        Add(CheckSeverity::Warning, CheckRule::EmptyZone, "Zones", i,
            RecordTitle("Zone", i, ZoneRecord(s_, i)) + ": zone without channels");
    }
    int scans = CountScanLists(s_);
    for (int i = 0; i < scans; ++i)
      if (ScanListMembers(s_, i).empty())
        Add(CheckSeverity::Warning, CheckRule::EmptyScanList, "Scan Lists", i,
            RecordTitle("Scan list", i, ScanListRecord(s_, i)) + ": scan list without channels");
    int groups = CountRxGroups(s_);
    for (int i = 0; i < groups; ++i)
      if (RxGroupMembers(s_, i).empty())
        Add(CheckSeverity::Warning, CheckRule::EmptyGroupList, "Digi Rx Groups", i,
            RecordTitle("Group list", i, RxGroupRecord(s_, i)) + ": receive group list without contacts");
  }

  void Contacts() {
    int contacts = CountContacts(s_);
    for (int i = 0; i < contacts; ++i) {
      const uint8_t* rec = ContactRecord(s_, i);
      if (!rec) break;
      uint32_t id = ReadField(rec, contact_fields::kDmrId);
      std::string title = RecordTitle("Contact", i, rec + kContactNameOffset);
      // The field holds 24 bits, so an ID above 16777215 cannot be stored; 16777215 itself is
      // the all-call ID and only right on an all-call contact. ID 0 is a warning, not an error:
      // the radio takes it, and every new codeplug starts with such a "Contact 1".
      if (id == 0)
        Add(CheckSeverity::Warning, CheckRule::ContactId, "Digi Contacts", i, title + ": DMR ID 0 cannot be called");
      else if (id == 0xFFFFFF && ReadField(rec, contact_fields::kCallType) != kAllCall)
        Add(CheckSeverity::Warning, CheckRule::ContactId, "Digi Contacts", i,
            title + ": DMR ID 16777215 is the all-call ID, but this is not an all-call contact");
    }
  }

  void RadioId() {
    const uint8_t* p = s_.at(kRadioDmrIdOffset);
    if (!p || kRadioDmrIdOffset + 4 > s_.image.size()) return;
    uint32_t id = ReadU32(p);
    if (id == 0)
      Add(CheckSeverity::Error, CheckRule::RadioId, "General", -1, "Radio DMR ID is 0");
    else if (id > 0xFFFFFF)
      Add(CheckSeverity::Error, CheckRule::RadioId, "General", -1, "Radio DMR ID is erased (not set)");
    // IDs that templates and examples carry: the radio works, but calls go out under no one's ID.
    else if (id == 1 || id == 1234)
      Add(CheckSeverity::Warning, CheckRule::RadioId, "General", -1,
          "Radio DMR ID " + std::to_string(id) + " is a placeholder: set your own DMR ID");
  }

  void RadioName() {
    const uint8_t* p = s_.at(kRadioNameOffset);
    if (!p || kRadioNameOffset + 2 * kNameUnits > s_.image.size()) return;
    std::u16string name = ReadNameField(p);
    if (name.find_first_not_of(u' ') == std::u16string::npos)
      Add(CheckSeverity::Warning, CheckRule::RadioName, "General", -1, "Radio name is empty");
  }

  std::vector<CheckFinding> Take() { return std::move(out_); }

 private:
  const Codeplug& s_;
  std::vector<CheckFinding> out_;
};

}  // namespace

std::vector<CheckFinding> CheckCodeplug(const Codeplug& slot) {
  if (!slot.loaded()) return {};
  Checker c(slot);
  c.RadioId();
  c.RadioName();
  c.Contacts();
  c.Lists();
  c.Channels();
  c.References();
  std::vector<CheckFinding> out = c.Take();
  // Errors first: they are what a write asks about.
  std::stable_partition(out.begin(), out.end(),
                        [](const CheckFinding& f) { return f.severity == CheckSeverity::Error; });
  return out;
}

const char* SeverityName(CheckSeverity severity) {
  return severity == CheckSeverity::Error ? "error" : "warning";
}

std::string FormatFinding(const CheckFinding& f) {
  return std::string(SeverityName(f.severity)) + ": " + f.page + ": " + f.text;
}

bool HasErrors(const std::vector<CheckFinding>& findings) {
  for (const CheckFinding& f : findings)
    if (f.severity == CheckSeverity::Error) return true;
  return false;
}

}  // namespace varnholt
