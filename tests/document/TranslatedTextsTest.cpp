// With a translator installed, as the window installs one, the core's messages come out whole
// in the other language with every value in its place, while what files and the command line
// read (keys, captions, record labels) stays as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "codeplug/CodeplugCheck.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/GeneralSettingsBlock.h"
#include "codeplug/References.h"
#include "codeplug/SettingTable.h"
#include "document/CodeplugDocument.h"
#include "formats/ChannelCsv.h"
#include "support/Translate.h"
#include "workspace/Workspace.h"

namespace varnholt {
namespace {

// A few German texts; placeholders move where German puts them.
const std::map<std::pair<std::string, std::string>, std::string>& German() {
  // Keyed by context and English text. Texts missing from this map have no translation.
  static const std::map<std::pair<std::string, std::string>, std::string> texts = {
      {{"CodeplugDocument", "unknown key \"%1\""}, "unbekannter Schlüssel \"%1\""},
      {{"CodeplugDocument", "%1: no %2 named %3"}, "%1: %2 %3 gibt es nicht"},
      {{"CodeplugDocument", "contact"}, "Kontakt"},
      {{"CodeplugDocument", "%1 %2 MHz is outside the bands of the %3 (%4)"},
       "%1 %2 MHz liegt außerhalb der Bänder des %3 (%4)"},
      {{"CodeplugDocument", "%1 to %2 MHz"}, "%1 bis %2 MHz"},
      {{"CodeplugDocument", "the document names no model: add \"model: MD-UV390\" (or the radio's model) or give one"},
       "das Dokument nennt kein Modell"},
      {{"DocumentNode", "duplicate key \"%1\""}, "doppelter Schlüssel \"%1\""},
      {{"References", "\"%1\" is used in .. "}, "\"%1\" wird verwendet in .. "},
      {{"References", "%1 zones "}, "Zonen: %1"},
      {{"References", "%1 scan lists "}, "Suchlisten: %1"},
      {{"ChannelCsv", "Imported %1 channels from .. \n\n%2\n\n%3 replaced, %4 appended, %5 lines skipped."},
       "%2\n\n%1 Kanäle importiert: %3 ersetzt, %4 angehängt, %5 Zeilen übersprungen."},
      {{"ChannelCsv", "line %1: %2"}, "Zeile %1: %2"},
      {{"ChannelCsv", "Skipped:"}, "Übersprungen:"},
      {{"CodeplugCheck", "warning: %1: %2"}, "Warnung: %1: %2"},
      {{"CodeplugCheck", "Radio name is empty"}, "Der Funkgerätename ist leer"},
      {{"SettingTable", "%1: \"%2\" is not accepted; give %3"}, "%1: \"%2\" geht nicht; möglich ist %3"},
      {{"SettingTable", "\"%1\" or \"%2\""}, "\"%1\" oder \"%2\""},
      {{"Caption", "General"}, "Allgemein"},
      {{"Caption", "Group call"}, "Gruppenruf"},
      {{"Caption", "Enabled"}, "Ein"},
  };
  return texts;
}

// Returns null for texts not in the map, which then stay English. This is why "4 channels " keeps
// its English wording in the delete question below.
const char* GermanText(const char* context, const char* text) {
  auto it = German().find({context, text});
  return it == German().end() ? nullptr : it->second.c_str();
}

// Installs the German texts for one test; later tests read English again.
struct InGerman : ::testing::Test {
  // The constructor installs the translator and the destructor removes it with nullptr, so tests
  // after this fixture read English again.
  InGerman() { SetTranslator(&GermanText); }
  ~InGerman() override { SetTranslator(nullptr); }
  Workspace ws;
};

// In each case the message is German, while the line, column, record label ("channel \"A\"") and
// key names stay as files write them.
TEST_F(InGerman, DocumentErrorsKeepTheirPlaceRecordAndKeys) {
  struct Case {
    const char* text;
    uint32_t line, column;
    const char* record;
    const char* message;
  };
  const Case cases[] = {
      {"model: MD380\nchannels:\n  - name: A\n    rx_frq: 438.5\n", 4, 5, "channel \"A\"",
       "unbekannter Schlüssel \"rx_frq\""},
      {"model: MD380\ncontacts: [{name: TG 1, id: 1}]\nchannels:\n  - {name: A, contact: TG 9}\n", 4, 24,
       "channel \"A\"", "contact: Kontakt \"TG 9\" gibt es nicht"},
      {"model: MD380\nchannels:\n  - name: A\n    rx_freq: 145.5\n", 4, 14, "channel \"A\"",
       "rx_freq 145.5 MHz liegt außerhalb der Bänder des MD380 (400.00000 bis 480.00000 MHz)"},
      // The reader's own error: the message alone, its place apart.
      {"model: MD380\nchannels:\n  - name: A\n  - name: A\n    name: B\n", 5, 5, "", "doppelter Schlüssel \"name\""},
  };
  // Only the first error is checked, and building must fail with at least one error.
  for (const Case& c : cases) {
    BuildResult r = BuildCodeplugDocumentText(c.text, ws);
    ASSERT_FALSE(r.ok) << c.text;
    ASSERT_FALSE(r.errors.empty()) << c.text;
    const DocumentProblem& e = r.errors[0];
    EXPECT_EQ(e.line, c.line) << c.text;
    EXPECT_EQ(e.column, c.column) << c.text;
    EXPECT_EQ(e.record, c.record) << c.text;
    EXPECT_EQ(e.message, c.message) << c.text;
  }
}

// model_missing lets a caller recognise the missing model without reading the translated message.
// A model that is named but unknown gives false.
TEST_F(InGerman, AMissingModelIsToldApartFromItsWording) {
  BuildResult r = BuildCodeplugDocumentText("channels: []\n", ws);
  ASSERT_FALSE(r.ok);
  EXPECT_TRUE(r.model_missing);
  EXPECT_EQ(r.errors[0].message, "das Dokument nennt kein Modell");
  EXPECT_FALSE(BuildCodeplugDocumentText("model: MD-380X\n", ws).model_missing);
}

// Zones and scan lists have German entries that put the label before the count. Channels have no
// entry and stay English.
TEST_F(InGerman, DeleteQuestionIsTranslatedLineByLine) {
  const UseCount counts[] = {{UseKind::Zones, 2}, {UseKind::ScanLists, 1}, {UseKind::Channels, 4}};
  EXPECT_EQ(FormatUsesQuestion("Rpt 1", counts, "Kanal löschen?"),
            "\"Rpt 1\" wird verwendet in .. \n\nZonen: 2\nSuchlisten: 1\n4 channels \n\nKanal löschen?");
}

// The German entry moves the placeholders: %2, the path, comes first, and %1, the channel count,
// comes after it. Skipped lines are printed as given.
TEST_F(InGerman, ImportMessagePutsEveryNumberInItsPlace) {
  ImportCounts counts;
  counts.replaced = 2;
  counts.appended = 3;
  counts.skipped = 1;
  counts.skipped_lines = {"Zeile 9: no name"};
  EXPECT_EQ(ChannelImportMessage(5, counts, "/x/c.csv"),
            "/x/c.csv\n\n5 Kanäle importiert: 2 ersetzt, 3 angehängt, 1 Zeilen übersprungen.\n\nÜbersprungen:\n"
            "Zeile 9: no name");
}

// Only the wrapper of the error is translated. The key, the offered values and the untranslated
// tail ", or the stored number as 0x.." stay English.
TEST_F(InGerman, CaptionsStayAsFilesReadThem) {
  // The window translates captions where it shows them; the core hands them out as they are.
  EXPECT_STREQ(CallTypeText(1), "Group call");
  Codeplug s = DocumentTemplate(ws, kMD380);
  EXPECT_EQ(SettingText(s, general_settings::kLeds), "Enabled");
  SettingResult r = ApplySettingText(s, general_settings::kLeds, "Loud");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message,
            "leds: \"Loud\" geht nicht; möglich ist \"Enabled\" oder \"Disabled\", or the stored number as 0x..");
  EXPECT_TRUE(ApplySettingText(s, general_settings::kLeds, "Enabled").ok);
}

TEST_F(InGerman, CheckFindingsNameTheirPageByItsCaption) {
  Codeplug s = DocumentTemplate(ws, kMD380);
  // Zeroes all 2 * kNameUnits bytes of the radio name, so the radio name rule has something to
  // report.
  std::fill_n(s.image.begin() + kRadioNameOffset, 2 * kNameUnits, 0);
  for (const CheckFinding& f : CheckCodeplug(s)) {
    if (f.rule != CheckRule::RadioName) continue;
    // The page stays "General" while the formatted text shows "Allgemein".
    EXPECT_EQ(f.page, "General");  // the window finds the page by it
    EXPECT_EQ(FormatFinding(f), "Warnung: Allgemein: Der Funkgerätename ist leer");
    return;
  }
  // Reached only when no finding of the RadioName rule came back.
  ADD_FAILURE() << "no finding about the radio name";
}

}  // namespace
}  // namespace varnholt
