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
#include "support/Translate.h"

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

// The noun of a record in a finding's title: "Channel 12 \"Home\"".
enum class Noun { Channel, Contact, Zone, ScanList, GroupList, EmergencySystem, TextMessage, Entry, Vfo };

struct PlaceOf {
  const char* page;  // the tab caption
  Noun noun;
  int name_offset;  // of the name in the holder record, -1 none
};

PlaceOf HolderPlace(const ReferenceHolder& h) {
  switch (h.block) {
    case HolderBlock::Channels:
      return {VN("Caption", "Channels"), Noun::Channel, static_cast<int>(kChannelNameOffset)};
    case HolderBlock::Contacts:
      return {VN("Caption", "Digi Contacts"), Noun::Contact, static_cast<int>(kContactNameOffset)};
    case HolderBlock::Zones:
    case HolderBlock::ZoneExtensions:
      return {VN("Caption", "Zones"), Noun::Zone, h.block == HolderBlock::Zones ? 0 : -1};
    case HolderBlock::ScanLists:
      return {VN("Caption", "Scan Lists"), Noun::ScanList, 0};
    case HolderBlock::RxGroups:
      return {VN("Caption", "Digi Rx Groups"), Noun::GroupList, 0};
    case HolderBlock::EmergencySystems:
      return {VN("Caption", "Digi Emergency Systems"), Noun::EmergencySystem, 0};
    case HolderBlock::TextMessages:
      return {VN("Caption", "Digi Text Msg"), Noun::TextMessage, -1};
    case HolderBlock::Dtmf:
      return {VN("Caption", "DTMF"), Noun::Entry, -1};
    case HolderBlock::Gps:
      return {VN("Caption", "GPS"), Noun::Entry, -1};
    case HolderBlock::Vfos:
      return {VN("Caption", "VFO"), Noun::Vfo, -1};
    case HolderBlock::Image:
    case HolderBlock::None:
      break;
  }
  return {VN("Caption", "Buttons"), Noun::Entry, -1};
}

std::string TitlePattern(Noun noun) {
  switch (noun) {
    case Noun::Channel:
      return VT("CodeplugCheck", "Channel %1");
    case Noun::Contact:
      return VT("CodeplugCheck", "Contact %1");
    case Noun::Zone:
      return VT("CodeplugCheck", "Zone %1");
    case Noun::ScanList:
      return VT("CodeplugCheck", "Scan list %1");
    case Noun::GroupList:
      return VT("CodeplugCheck", "Group list %1");
    case Noun::EmergencySystem:
      return VT("CodeplugCheck", "Emergency system %1");
    case Noun::TextMessage:
      return VT("CodeplugCheck", "Text message %1");
    case Noun::Entry:
      return VT("CodeplugCheck", "Entry %1");
    case Noun::Vfo:
      return VT("CodeplugCheck", "VFO %1");
  }
  return "%1";
}

// "Channel 12 \"Home\"": the record's number, then its name when it has one.
std::string RecordTitle(Noun noun, int index, const uint8_t* name_field) {
  std::string t = FormatText(TitlePattern(noun), {std::to_string(index + 1)});
  if (name_field) t += " \"" + Utf16ToUtf8(TrimUtf16(ReadNameField(name_field))) + "\"";
  return t;
}

// A reference to a record that is not in use, said for the holder that makes it.
std::string UnusedReferenceText(const ReferenceHolder& h, const std::string& where, int value) {
  const std::string v = std::to_string(value);
  if (h.entries > 1) {
    if (h.target == RefTarget::Channel)
      return FormatText(VT("CodeplugCheck", "%1: member channel %2 is not in use"), {where, v});
    if (h.target == RefTarget::Contact)
      return FormatText(VT("CodeplugCheck", "%1: member contact %2 is not in use"), {where, v});
    return where + ": member " + TargetNoun(h.target) + " " + v + " is not in use";
  }
  struct Sentence {
    std::string_view holder;
    std::string (*pattern)();
  };
  static const Sentence kSentences[] = {
      {"emergency system revert channel",
       [] {
         return VT("CodeplugCheck", "%1: emergency system revert channel refers to channel %2, which is not in use");
       }},
      {"scan list priority channel 1",
       [] {
         return VT("CodeplugCheck", "%1: scan list priority channel 1 refers to channel %2, which is not in use");
       }},
      {"scan list priority channel 2",
       [] {
         return VT("CodeplugCheck", "%1: scan list priority channel 2 refers to channel %2, which is not in use");
       }},
      {"scan list designated transmit channel",
       [] {
         return VT("CodeplugCheck",
                   "%1: scan list designated transmit channel refers to channel %2, which is not in use");
       }},
      {"DTMF decode revert channel",
       [] { return VT("CodeplugCheck", "%1: DTMF decode revert channel refers to channel %2, which is not in use"); }},
      {"GPS revert channel",
       [] { return VT("CodeplugCheck", "%1: GPS revert channel refers to channel %2, which is not in use"); }},
      {"channel emergency system",
       [] {
         return VT("CodeplugCheck", "%1: channel emergency system refers to emergency system %2, which is not in use");
       }},
      {"VFO emergency system",
       [] {
         return VT("CodeplugCheck", "%1: VFO emergency system refers to emergency system %2, which is not in use");
       }},
      {"one-touch contact",
       [] { return VT("CodeplugCheck", "%1: one-touch contact refers to contact %2, which is not in use"); }},
      {"number key contact",
       [] { return VT("CodeplugCheck", "%1: number key contact refers to contact %2, which is not in use"); }},
      {"channel contact",
       [] { return VT("CodeplugCheck", "%1: channel contact refers to contact %2, which is not in use"); }},
      {"GPS destination contact",
       [] { return VT("CodeplugCheck", "%1: GPS destination contact refers to contact %2, which is not in use"); }},
      {"VFO contact", [] { return VT("CodeplugCheck", "%1: VFO contact refers to contact %2, which is not in use"); }},
      {"channel receive group list",
       [] {
         return VT("CodeplugCheck",
                   "%1: channel receive group list refers to receive group list %2, which is not in use");
       }},
      {"VFO receive group list",
       [] {
         return VT("CodeplugCheck", "%1: VFO receive group list refers to receive group list %2, which is not in use");
       }},
      {"channel scan list",
       [] { return VT("CodeplugCheck", "%1: channel scan list refers to scan list %2, which is not in use"); }},
      {"VFO scan list",
       [] { return VT("CodeplugCheck", "%1: VFO scan list refers to scan list %2, which is not in use"); }},
      {"one-touch text message",
       [] { return VT("CodeplugCheck", "%1: one-touch text message refers to text message %2, which is not in use"); }},
  };
  for (const Sentence& s : kSentences)
    if (s.holder == h.name) return FormatText(s.pattern(), {where, v});
  // A holder without a sentence of its own yet, in English.
  return where + ": " + std::string(h.name) + " refers to " + TargetNoun(h.target) + " " + v + ", which is not in use";
}

constexpr const char* kChannelsPage = VN("Caption", "Channels");
constexpr const char* kContactsPage = VN("Caption", "Digi Contacts");
constexpr const char* kGeneralPage = VN("Caption", "General");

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
          int row = (h.block == HolderBlock::Image || h.block == HolderBlock::None) ? -1 : r;
          Add(CheckSeverity::Error, CheckRule::UnusedReference, place.page, row,
              UnusedReferenceText(h, RecordTitle(place.noun, r, name), v));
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
      // The title is made only for a finding: most channels have none.
      auto title = [&] { return RecordTitle(Noun::Channel, i, rec + kChannelNameOffset); };
      if (ChannelRecordIsDigital(rec)) {
        // Without a receive group list a channel still hears its contact's calls, so a missing
        // list alone is normal; without both it can neither call nor hear a group.
        bool contact = ReadField(rec, channel_fields::kContact) != 0;
        bool group_list = ReadField(rec, channel_fields::kRxGroup) != 0;
        if (!contact && !group_list)
          Add(CheckSeverity::Warning, CheckRule::ChannelWithoutGroupList, kChannelsPage, i,
              FormatText(VT("CodeplugCheck", "%1: digital channel without a contact or a receive group list"),
                         {title()}));
        else if (!contact)
          Add(CheckSeverity::Warning, CheckRule::ChannelWithoutContact, kChannelsPage, i,
              FormatText(VT("CodeplugCheck", "%1: digital channel without a contact (it cannot transmit a call)"),
                         {title()}));
      }
      if (!bands_known) continue;
      bool rx_only = ReadField(rec, channel_fields::kRxOnly) != 0;
      for (bool tx : {false, true}) {
        if (tx && rx_only) continue;
        std::optional<uint32_t> hz = DecodeFrequency(rec + (tx ? 20 : 16));
        if (!hz) {
          Add(CheckSeverity::Error, CheckRule::FrequencyOutsideBands, kChannelsPage, i,
              FormatText(tx ? VT("CodeplugCheck", "%1: transmit frequency is not a valid number")
                            : VT("CodeplugCheck", "%1: receive frequency is not a valid number"),
                         {title()}));
          continue;
        }
        if (ClampToBands(*hz, s_.model, band_a, band_b) != *hz)
          Add(CheckSeverity::Error, CheckRule::FrequencyOutsideBands, kChannelsPage, i,
              FormatText(tx ? VT("CodeplugCheck", "%1: transmit frequency %2 MHz is outside the radio's bands")
                            : VT("CodeplugCheck", "%1: receive frequency %2 MHz is outside the radio's bands"),
                         {title(), FormatFrequency(rec + (tx ? 20 : 16), '.')}));
      }
    }
  }

  void Lists() {
    int zones = CountZones(s_);
    for (int i = 0; i < zones; ++i) {
      bool empty =
          ZoneMembers(s_, i, ZoneBank::A).empty() && (!HasBankB(s_) || ZoneMembers(s_, i, ZoneBank::B).empty());
      if (empty)
        Add(CheckSeverity::Warning, CheckRule::EmptyZone, VN("Caption", "Zones"), i,
            FormatText(VT("CodeplugCheck", "%1: zone without channels"),
                       {RecordTitle(Noun::Zone, i, ZoneRecord(s_, i))}));
    }
    int scans = CountScanLists(s_);
    for (int i = 0; i < scans; ++i)
      if (ScanListMembers(s_, i).empty())
        Add(CheckSeverity::Warning, CheckRule::EmptyScanList, VN("Caption", "Scan Lists"), i,
            FormatText(VT("CodeplugCheck", "%1: scan list without channels"),
                       {RecordTitle(Noun::ScanList, i, ScanListRecord(s_, i))}));
    int groups = CountRxGroups(s_);
    for (int i = 0; i < groups; ++i)
      if (RxGroupMembers(s_, i).empty())
        Add(CheckSeverity::Warning, CheckRule::EmptyGroupList, VN("Caption", "Digi Rx Groups"), i,
            FormatText(VT("CodeplugCheck", "%1: receive group list without contacts"),
                       {RecordTitle(Noun::GroupList, i, RxGroupRecord(s_, i))}));
  }

  void Contacts() {
    int contacts = CountContacts(s_);
    for (int i = 0; i < contacts; ++i) {
      const uint8_t* rec = ContactRecord(s_, i);
      if (!rec) break;
      uint32_t id = ReadField(rec, contact_fields::kDmrId);
      auto title = [&] { return RecordTitle(Noun::Contact, i, rec + kContactNameOffset); };
      // The field holds 24 bits, so an ID above 16777215 cannot be stored; 16777215 itself is
      // the all-call ID and only right on an all-call contact. ID 0 is a warning, not an error:
      // the radio takes it, and every new codeplug starts with such a "Contact 1".
      if (id == 0)
        Add(CheckSeverity::Warning, CheckRule::ContactId, kContactsPage, i,
            FormatText(VT("CodeplugCheck", "%1: DMR ID 0 cannot be called"), {title()}));
      else if (id == 0xFFFFFF && ReadField(rec, contact_fields::kCallType) != kAllCall)
        Add(CheckSeverity::Warning, CheckRule::ContactId, kContactsPage, i,
            FormatText(
                VT("CodeplugCheck", "%1: DMR ID 16777215 is the all-call ID, but this is not an all-call contact"),
                {title()}));
    }
  }

  void RadioId() {
    const uint8_t* p = s_.at(kRadioDmrIdOffset);
    if (!p || kRadioDmrIdOffset + 4 > s_.image.size()) return;
    uint32_t id = ReadU32(p);
    if (id == 0)
      Add(CheckSeverity::Error, CheckRule::RadioId, kGeneralPage, -1, VT("CodeplugCheck", "Radio DMR ID is 0"));
    else if (id > 0xFFFFFF)
      Add(CheckSeverity::Error, CheckRule::RadioId, kGeneralPage, -1,
          VT("CodeplugCheck", "Radio DMR ID is erased (not set)"));
    // IDs that templates and examples carry: the radio works, but calls go out under no one's ID.
    else if (id == 1 || id == 1234)
      Add(CheckSeverity::Warning, CheckRule::RadioId, kGeneralPage, -1,
          FormatText(VT("CodeplugCheck", "Radio DMR ID %1 is a placeholder: set your own DMR ID"),
                     {std::to_string(id)}));
  }

  void RadioName() {
    const uint8_t* p = s_.at(kRadioNameOffset);
    if (!p || kRadioNameOffset + 2 * kNameUnits > s_.image.size()) return;
    std::u16string name = ReadNameField(p);
    if (name.find_first_not_of(u' ') == std::u16string::npos)
      Add(CheckSeverity::Warning, CheckRule::RadioName, kGeneralPage, -1, VT("CodeplugCheck", "Radio name is empty"));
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
  // The page is the tab caption, in the language the tabs show.
  const std::string page = Translate("Caption", f.page.c_str());
  if (f.severity == CheckSeverity::Error) return FormatText(VT("CodeplugCheck", "error: %1: %2"), {page, f.text});
  return FormatText(VT("CodeplugCheck", "warning: %1: %2"), {page, f.text});
}

bool HasErrors(const std::vector<CheckFinding>& findings) {
  for (const CheckFinding& f : findings)
    if (f.severity == CheckSeverity::Error) return true;
  return false;
}

}  // namespace varnholt
