// The INI file: reading with defaults and clamps, writing in a fixed order, keys that vanish.
#include <gtest/gtest.h>

#include "harness/TestSupport.h"
#include "support/IniFile.h"
#include "workspace/ProgramSettings.h"

namespace varnholt {
namespace {

// These defaults fill every value the INI text leaves out, as MissingFileGivesDefaults shows for
// the window width and decimal sign.
ProgramSettings Defaults() {
  ProgramSettings d;
  d.window = {10, 20, 1000, 600};
  d.codeplug_path = "/home/u";
  d.firmware_path = "/home/u";
  d.decimal_sign = ',';
  d.style = "Fusion";
  return d;
}

TEST(ProgramSettings, MissingFileGivesDefaults) {
  // Loading a missing file still gives an IniFile, so every value comes from the defaults or from
  // the struct's own initial values.
  ProgramSettings s = ReadProgramSettings(IniFile::Load("/nonexistent/varnholt.ini"), Defaults());
  EXPECT_EQ(s.window.width, 1000);
  EXPECT_EQ(s.selected_slot, 0);
  EXPECT_EQ(s.decimal_sign, ',');
  EXPECT_TRUE(s.warning_beep);
  EXPECT_EQ(s.urls, DefaultUrls());
  EXPECT_FALSE(s.country.has_value());
}

TEST(ProgramSettings, SelectedSlotIsClampedAndBadDecimalIgnored) {
  struct Case {
    const char* selected;
    int expected;
  };
  // Selected is clamped to 0..3: 7 becomes 3, -2 and non-numeric text become 0, and a number too
  // large for an int also becomes 3.
  for (Case c : {Case{"7", 3}, Case{"-2", 0}, Case{"2", 2}, Case{"x", 0}, Case{"99999999999999999999", 3}}) {
    IniFile ini = IniFile::Parse(std::string("[CodePlug]\nSelected=") + c.selected + "\n[Misc]\nDecimapPoint=;\n");
    ProgramSettings s = ReadProgramSettings(ini, Defaults());
    EXPECT_EQ(s.selected_slot, c.expected) << c.selected;
    EXPECT_EQ(s.decimal_sign, ',') << "a semicolon is ignored";
  }
  // Section and key names match regardless of case, and only the first character of DecimapPoint
  // counts, so .xyz gives '.'.
  IniFile dot = IniFile::Parse("[misc]\ndecimappoint=.xyz\nWarningBeep=0\n");
  ProgramSettings s = ReadProgramSettings(dot, Defaults());
  EXPECT_EQ(s.decimal_sign, '.');
  EXPECT_FALSE(s.warning_beep);
}

TEST(ProgramSettings, WritesInOrderAndDropsEmptySlots) {
  ProgramSettings s = Defaults();
  // Empty entries in slot_files are not written, so File1 and File3 are missing from the text, and
  // reading back restores them as empty strings.
  s.slot_files = {"/a.rdt", "", "/c d.rdt", ""};
  s.selected_slot = 2;
  s.urls[kUrlHttpsDmrId] = "https://example.org/users.csv";
  s.tab = 12;
  s.country = "Germany";
  s.user_position = "JO62QM";
  std::string text = WriteProgramSettings(s).Serialise();
  EXPECT_EQ(text.find("File1="), std::string::npos);
  EXPECT_NE(text.find("File0=/a.rdt\n"), std::string::npos);
  EXPECT_NE(text.find("File2=/c d.rdt\n"), std::string::npos);
  EXPECT_NE(text.find("URL_HTTPS_DMR_ID_Database=https://example.org/users.csv"), std::string::npos);
  // Each key must appear no earlier than the one before it, which fixes the order of sections and
  // keys in the output.
  const char* order[] = {"[MainForm]", "[URL]",         "Selected=",    "File0=", "[FileDir]",
                         "Style=",     "DecimapPoint=", "WarningBeep=", "Tab=",   "[Contacts]"};
  size_t last = 0;
  for (const char* key : order) {
    size_t at = text.find(key);
    ASSERT_NE(at, std::string::npos) << key;
    EXPECT_GE(at, last) << key;
    last = at;
  }
  // What was written reads back the same.
  ProgramSettings back = ReadProgramSettings(IniFile::Parse(text), ProgramSettings());
  EXPECT_EQ(back.slot_files, s.slot_files);
  EXPECT_EQ(back.urls, s.urls);
  EXPECT_EQ(back.selected_slot, 2);
  EXPECT_EQ(back.decimal_sign, ',');
  EXPECT_EQ(back.tab, 12);
  EXPECT_EQ(back.country, "Germany");
  EXPECT_EQ(back.user_position, "JO62QM");
  EXPECT_EQ(back.window.height, 600);
}

// The pause after the radio's own commands: 100 ms unless set, kept between 0 and 5000, and
// written only once it differs, so that earlier settings files stay as they were.
TEST(ProgramSettings, RadioCommandPause) {
  struct Case {
    const char* ini;
    uint32_t pause;
  };
  for (const Case& c :
       {Case{"", 100}, Case{"[Radio]\nCommandPauseMs=250\n", 250}, Case{"[Radio]\nCommandPauseMs=0\n", 0},
        Case{"[Radio]\nCommandPauseMs=99999\n", 5000}, Case{"[Radio]\nCommandPauseMs=-5\n", 0}}) {
    SCOPED_TRACE(c.ini);
    EXPECT_EQ(ReadProgramSettings(IniFile::Parse(c.ini), ProgramSettings()).radio_command_pause_ms, c.pause);
  }
  ProgramSettings s;
  // At the default of 100 the key is left out.
  EXPECT_FALSE(WriteProgramSettings(s).Get("Radio", "CommandPauseMs").has_value());
  s.radio_command_pause_ms = 300;
  EXPECT_EQ(WriteProgramSettings(s).GetInt("Radio", "CommandPauseMs", 0), 300);
}

TEST(IniFile, ParsesLeniently) {
  // The text starts with a UTF-8 byte order mark and uses CRLF line ends. Keys and values are
  // trimmed, a line without = is skipped, surrounding double quotes are removed, and [a] joins
  // section [A].
  IniFile ini =
      IniFile::Parse("\xEF\xBB\xBF; comment\r\n[A]\r\n key = spaced value \r\nnoequals\nk2=\"quoted\"\n[a]\nk3=1\n");
  EXPECT_EQ(ini.GetString("A", "KEY", ""), "spaced value");
  EXPECT_EQ(ini.GetString("A", "k2", ""), "quoted");
  EXPECT_EQ(ini.GetInt("A", "k3", 0), 1);
  EXPECT_EQ(ini.GetInt("A", "missing", 5), 5);
  IniFile out;
  // The line break is removed from the value, so one key stays on one line.
  out.Set("S", "k", "line\nbreak");
  EXPECT_EQ(out.Serialise(), "[S]\nk=linebreak\n");
}

// A section grown to 200,000 keys reads in linear time (a search key by key took over five
// minutes, beyond the test time limit); the last of two spellings of a key wins and the order of
// writing is kept.
TEST(IniFile, ManyKeysInOneSection) {
  std::string text = "[MainForm]\nTop=7\n[Contacts]\n";
  for (int i = 0; i < 200000; ++i) text += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
  // A second spelling of Key5 replaces its value in the first one's place, as the serialised order
  // shows.
  text += "KEY5=again\n";
  IniFile ini = IniFile::Parse(text);
  EXPECT_EQ(ini.GetInt("mainform", "top", 0), 7);
  EXPECT_EQ(ini.GetString("Contacts", "key199999", ""), "199999");
  EXPECT_EQ(ini.GetString("Contacts", "Key5", ""), "again");
  // A new key goes to the end of its section, and Contacts is the last section, so the new key
  // ends the text.
  ini.Set("contacts", "Country", "Germany");
  const std::string out = ini.Serialise();
  EXPECT_NE(out.find("Key4=4\nKey5=again\nKey6=6\n"), std::string::npos);
  EXPECT_EQ(out.substr(out.size() - 16), "Country=Germany\n");
}

TEST(IniFile, SaveReplacesTheWholeFile) {
  test::TempDir dir;
  std::string path = dir.file("v.ini");
  test::WriteFileBytes(path, {'o', 'l', 'd'});
  IniFile ini;
  ini.Set("Misc", "Style", "Fusion");
  ASSERT_TRUE(ini.Save(path));
  EXPECT_EQ(IniFile::Load(path).GetString("Misc", "Style", ""), "Fusion");
  // Save returns false when the folder does not exist.
  EXPECT_FALSE(ini.Save(dir.file("no/such/folder/v.ini")));
}

}  // namespace
}  // namespace varnholt
