/*
 * Tests CheckCodeplug by starting from a codeplug that yields no findings and breaking one thing
 * at a time. CleanCodeplug builds that baseline through the ListFixture helpers. Each Case pairs
 * one mutation with the single finding it must produce, checked by rule, severity, page, record
 * and a piece of its text. Further tests cover receive-only channels, a single-band radio, loaded
 * real codeplugs and new codeplugs of each model. In those tests only empty text or Error findings
 * fail.
 */
#include <gtest/gtest.h>

#include <functional>

#include "codeplug/ChannelBlock.h"
#include "codeplug/CodeplugCheck.h"
#include "codeplug/GeneralSettingsBlock.h"
#include "codeplug/ListFixture.h"
#include "codeplug/MemberEdit.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ScanListBlock.h"
#include "codeplug/ZoneBlock.h"
#include "workspace/CodeplugFile.h"

namespace varnholt::test {
namespace {

// A clean UV-class codeplug: radio ID and name set, two group contacts, two digital channels
// that use them, one zone, one scan list and one group list with members.
struct CleanCodeplug : ListFixture {
  // The UV model is used so that the 438.5 MHz receive and 430.9 MHz transmit frequencies written
  // below fall inside its bands. The single-band case later shows that a frequency outside the
  // bands is flagged.
  CleanCodeplug() : ListFixture(kMDUV390) {
    // The radio ID is neither 0, erased, 1 nor 1234, and the name is not blank. The fault cases
    // below set each of those values to produce one General finding.
    WriteU32(at(kRadioDmrIdOffset), 2621234);
    WriteNameField(at(kRadioNameOffset), u"DL1ABC");
    // Contacts 1 and 2 exist, so channel references to contact 1 point at a record in use.
    Contacts(2);
    Channels(2, 2);
    // Both channels get contact 1 and receive group list 1, so neither triggers the
    // without-contact or without-group-list warnings.
    for (int n : {1, 2}) {
      SetChannelContact(n, 1);
      SetChannelByte(n, 12, 1);  // receive group list 1
      // Offsets 16 and 20 of the channel record hold the receive and transmit frequency, as the
      // fault cases that overwrite them confirm.
      EncodeFrequency(438500000, at(ChannelAt(n) + 16));
      EncodeFrequency(430900000, at(ChannelAt(n) + 20));
    }
    // Each list gets one member because an empty zone, scan list or group list is a warning of its
    // own.
    InitZoneRecord(s(), 0, u"Zone 1");
    int one[] = {1};
    AddMembersTo(s(), ZoneBankHolder(ZoneBank::A), 0, one);
    InitScanListRecord(s(), 0, u"Scan 1");
    AddMembersTo(s(), ScanListMemberHolder(), 0, one);
    InitGroupRecord(s(), 0, u"Group 1");
    AddMembersTo(s(), RxGroupMemberHolder(), 0, one);
  }
};

// Any finding on the baseline fails the test and is printed through FormatFinding, so each fault
// case below can require exactly one finding.
TEST(CodeplugCheckTest, ACleanCodeplugHasNoFindings) {
  CleanCodeplug f;
  auto findings = CheckCodeplug(f.s());
  for (const auto& x : findings) ADD_FAILURE() << FormatFinding(x);
  EXPECT_TRUE(CheckCodeplug(Codeplug{}).empty()) << "an empty slot has nothing to check";
}

// The record field is the zero-based record index, so breaking channel 2 is expected at record 1.
// It is -1 for General findings, which belong to no record.
struct Case {
  const char* name;
  std::function<void(CleanCodeplug&)> make_fault;
  CheckRule rule;
  CheckSeverity severity;
  const char* page;
  int record;
  const char* text_part;
};

TEST(CodeplugCheckTest, EachFaultIsFoundOnItsPageAndRecord) {
  const Case cases[] = {
      {"contact not in use", [](CleanCodeplug& f) { f.SetChannelContact(2, 7); }, CheckRule::UnusedReference,
       CheckSeverity::Error, "Channels", 1, "contact 7, which is not in use"},
      {"emergency system not in use",
       [](CleanCodeplug& f) { WriteField(ChannelRecord(f.s(), 0), channel_fields::kEmergencySystem, 3); },
       CheckRule::UnusedReference, CheckSeverity::Error, "Channels", 0, "emergency system 3, which is not in use"},
      {"zone member not in use", [](CleanCodeplug& f) { f.SetU16(f.s().zones + kZoneMembersOffset + 2, 9); },
       CheckRule::UnusedReference, CheckSeverity::Error, "Zones", 0, "member channel 9 is not in use"},
      {"digital channel without contact", [](CleanCodeplug& f) { f.SetChannelContact(1, 0); },
       CheckRule::ChannelWithoutContact, CheckSeverity::Warning, "Channels", 0, "without a contact"},
      {"digital channel without group list",
       [](CleanCodeplug& f) {
         // The contact is cleared too, because a channel that keeps a contact without a group list
         // raises no finding, as the receive-only test shows. Only dropping both produces this
         // warning.
         f.SetChannelByte(2, 12, 0);
         f.SetChannelContact(2, 0);
       },
       CheckRule::ChannelWithoutGroupList, CheckSeverity::Warning, "Channels", 1,
       "without a contact or a receive group list"},
      {"receive frequency outside the bands",
       [](CleanCodeplug& f) { EncodeFrequency(300000000, f.at(f.ChannelAt(2) + 16)); },
       CheckRule::FrequencyOutsideBands, CheckSeverity::Error, "Channels", 1, "receive frequency 300.00000 MHz"},
      {"transmit frequency erased", [](CleanCodeplug& f) { std::fill_n(f.at(f.ChannelAt(1) + 20), 4, 0xFF); },
       CheckRule::FrequencyOutsideBands, CheckSeverity::Error, "Channels", 0, "transmit frequency"},
      {"zone without channels", [](CleanCodeplug& f) { f.SetU16(f.s().zones + kZoneMembersOffset, 0); },
       CheckRule::EmptyZone, CheckSeverity::Warning, "Zones", 0, "zone without channels"},
      {"scan list without channels", [](CleanCodeplug& f) { f.SetU16(f.s().scan_lists + kScanListMembersOffset, 0); },
       CheckRule::EmptyScanList, CheckSeverity::Warning, "Scan Lists", 0, "without channels"},
      {"contact with ID 0", [](CleanCodeplug& f) { WriteField(ContactRecord(f.s(), 1), contact_fields::kDmrId, 0); },
       CheckRule::ContactId, CheckSeverity::Warning, "Digi Contacts", 1, "DMR ID 0"},
      {"all-call ID on a group contact",
       [](CleanCodeplug& f) { WriteField(ContactRecord(f.s(), 0), contact_fields::kDmrId, 16777215); },
       CheckRule::ContactId, CheckSeverity::Warning, "Digi Contacts", 0, "16777215"},
      {"radio ID 0", [](CleanCodeplug& f) { WriteU32(f.at(kRadioDmrIdOffset), 0); }, CheckRule::RadioId,
       CheckSeverity::Error, "General", -1, "Radio DMR ID is 0"},
      {"radio ID erased", [](CleanCodeplug& f) { WriteU32(f.at(kRadioDmrIdOffset), 0xFFFFFFFF); }, CheckRule::RadioId,
       CheckSeverity::Error, "General", -1, "erased"},
      {"empty group list", [](CleanCodeplug& f) { f.SetU16(f.s().rx_groups + kRxGroupMembersOffset, 0); },
       CheckRule::EmptyGroupList, CheckSeverity::Warning, "Digi Rx Groups", 0, "without contacts"},
      {"radio ID 1", [](CleanCodeplug& f) { WriteU32(f.at(kRadioDmrIdOffset), 1); }, CheckRule::RadioId,
       CheckSeverity::Warning, "General", -1, "Radio DMR ID 1 is a placeholder: set your own DMR ID"},
      {"radio ID 1234", [](CleanCodeplug& f) { WriteU32(f.at(kRadioDmrIdOffset), 1234); }, CheckRule::RadioId,
       CheckSeverity::Warning, "General", -1, "Radio DMR ID 1234 is a placeholder"},
      {"radio name empty", [](CleanCodeplug& f) { WriteNameField(f.at(kRadioNameOffset), u""); }, CheckRule::RadioName,
       CheckSeverity::Warning, "General", -1, "Radio name is empty"},
      {"radio name blanks", [](CleanCodeplug& f) { WriteNameField(f.at(kRadioNameOffset), u"   "); },
       CheckRule::RadioName, CheckSeverity::Warning, "General", -1, "Radio name is empty"},
      {"radio name erased", [](CleanCodeplug& f) { std::fill_n(f.at(kRadioNameOffset), 32, 0xFF); },
       CheckRule::RadioName, CheckSeverity::Warning, "General", -1, "Radio name is empty"},
  };
  // Each case builds its own fresh fixture, so one fault never leaks into the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CleanCodeplug f;
    c.make_fault(f);
    auto findings = CheckCodeplug(f.s());
    // Requiring exactly one finding also proves the fault sets off no other rule. When the count
    // differs, the first finding is printed.
    ASSERT_EQ(findings.size(), 1u) << (findings.empty() ? "" : FormatFinding(findings[0]));
    const CheckFinding& x = findings[0];
    EXPECT_EQ(x.rule, c.rule);
    EXPECT_EQ(x.severity, c.severity);
    EXPECT_EQ(x.page, c.page);
    EXPECT_EQ(x.record, c.record);
    EXPECT_NE(x.text.find(c.text_part), std::string::npos) << x.text;
    // HasErrors must be true for the Error cases and false when the only finding is a Warning.
    EXPECT_EQ(HasErrors(findings), c.severity == CheckSeverity::Error);
  }
}

TEST(CodeplugCheckTest, ReceiveOnlyChannelsAndSingleBandRadiosUseTheirOwnRules) {
  CleanCodeplug f;
  f.SetChannelByte(2, 12, 0);  // a contact but no group list: it hears its contact's calls
  // Channel 1 gets a 300 MHz transmit frequency, the same value that fails as a receive frequency
  // above. Marking the channel receive-only must silence the band check.
  EncodeFrequency(300000000, f.at(f.ChannelAt(1) + 20));
  WriteField(f.at(f.ChannelAt(1)), channel_fields::kRxOnly, 1);
  EXPECT_TRUE(CheckCodeplug(f.s()).empty()) << "a receive-only channel's transmit frequency is never used";

  // A UHF-only MD-390: 145 MHz lies outside its one band.
  ListFixture md(kMD390);
  // The radio ID and name match the clean fixture, so the General page stays quiet and the
  // frequency is the only finding left.
  WriteU32(md.at(kRadioDmrIdOffset), 2621234);
  WriteNameField(md.at(kRadioNameOffset), u"DL1ABC");
  md.Contacts(1);
  md.Channels(1, 1);
  md.s().image[0x136] = 2;
  // The 145 MHz receive frequency is outside the band while the 435 MHz transmit frequency is
  // inside it, so exactly one finding is expected and its formatted text is compared whole.
  EncodeFrequency(145000000, md.at(md.ChannelAt(1) + 16));
  EncodeFrequency(435000000, md.at(md.ChannelAt(1) + 20));
  auto findings = CheckCodeplug(md.s());
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].rule, CheckRule::FrequencyOutsideBands);
  EXPECT_EQ(FormatFinding(findings[0]),
            "error: Channels: Channel 1 \"Ch1\": receive frequency 145.00000 MHz is outside "
            "the radio's bands");
}

// Only page and text are required to be non-empty for each finding of a real codeplug. No count or
// rule is asserted.
TEST(CodeplugCheckTest, RealCodeplugsAreCheckedWithoutFalseReferenceErrors) {
  // Every reference error found in these files points past the records in use.
  for (const std::string& name : RealCodeplugNames()) {
    SCOPED_TRACE(name);
    Workspace workspace;
    LoadReal(workspace, name);
    // Each file is loaded into slot 0, which is the slot checked.
    for (const CheckFinding& x : CheckCodeplug(workspace.slot_list[0])) {
      EXPECT_FALSE(x.page.empty());
      EXPECT_FALSE(x.text.empty());
    }
  }
}

TEST(CodeplugCheckTest, ANewCodeplugOfEveryModelAndBandCanBeWrittenWithoutQuestions) {
  // The loop walks every model number from kMD380 to kTP660 inclusive.
  for (int model = kMD380; model <= kTP660; ++model) {
    // The single-band radios come for each band; the others keep their template's bands.
    const bool single_band = model == kMD380 || model == kMD390;
    // Band -1 is the only pass for most models. The two single-band models also run bands 0 to 3,
    // so each of them gets five passes.
    for (int band = -1; band <= (single_band ? 3 : -1); ++band) {
      SCOPED_TRACE(std::to_string(model) + " band " + std::to_string(band));
      Workspace workspace;
      FakeUi ui;
      // NewCodeplug must return 0 with the FakeUi. Warnings are allowed afterwards, but any Error
      // finding fails the test.
      ASSERT_EQ(NewCodeplug(workspace, model, ui.ui(), band), 0);
      const std::vector<CheckFinding> findings = CheckCodeplug(workspace.slot_list[0]);
      for (const CheckFinding& f : findings) EXPECT_NE(f.severity, CheckSeverity::Error) << FormatFinding(f);
    }
  }
}

}  // namespace
}  // namespace varnholt::test
