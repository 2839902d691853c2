// help: what every command does, for the terminal, the manual page and the shell completion.
#include "cli/CliHelp.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "cli/CliSupport.h"
#include "codeplug/BasicInfo.h"
#include "codeplug/ButtonsBlock.h"
#include "codeplug/Codeplug.h"
#include "codeplug/GeneralSettingsBlock.h"
#include "codeplug/MenusBlock.h"
#include "codeplug/SettingTable.h"
#include "databases/RepeaterDatabase.h"
#include "support/BuildInfo.h"
#include "support/Text.h"
#include "workspace/Workspace.h"

namespace varnholt::cli {
namespace {

// Usage line of the help command. Help prints it through UsageError when more than one argument is
// given.
constexpr const char* kHelpUsage = "help [COMMAND] | --man | --table";
// The address the manual page gives in its REPORTING BUGS section.
constexpr const char* kBugsUrl = "https://github.com/varnholt/varnholt/issues";

// What a codeplug argument completes to: .rdt files and raw radio memory.
constexpr const char* kCodeplugFiles = "f:rdt|bin|img";
// Completion kinds in the table use these forms: "f:" with extensions split by "|", "w:" with
// words split by "|", "f" for any file, "d" for a folder and "-" for no completion. A "*" after
// the kind means the argument repeats.
constexpr const char* kDocumentFiles = "f:yaml|yml|json";

// Text of every codeplug file argument, shared by the commands so that all of them describe the
// input the same way.
const char* const kCodeplugFileText =
    "a codeplug: an .rdt file, or 262144 bytes of raw radio memory (.bin, .img), opened as the window's Open "
    "opens it";

// Puts `between` between the words and `last` before the final one; e.g. {"a","b","c"} with ", "
// and " or " gives "a, b or c". One word gives that word alone, and no words give "".
std::string Joined(const std::vector<std::string>& words, const char* between, const char* last) {
  std::string out;
  for (size_t i = 0; i < words.size(); ++i) {
    // i is 0 only for the first word, which gets no separator; the last index chooses `last`.
    if (i) out += i + 1 == words.size() ? last : between;
    out += words[i];
  }
  return out;
}

// Uses every model code from kMD380 through kDM1701, so this relies on those codes running without
// gaps.
std::vector<std::string> NewModelNames() {
  std::vector<std::string> names;
  for (int model = kMD380; model <= kDM1701; ++model) names.push_back(NewModelName(model));
  return names;
}

// Band codes 0 to 3 give the four ranges that --band accepts and that completion offers.
std::vector<std::string> BandRanges() {
  std::vector<std::string> ranges;
  for (int code = 0; code < 4; ++code) ranges.push_back(BandRangeText(code));
  return ranges;
}

// A completion kind of fixed words; e.g. {"A","B"} gives "w:A|B".
std::string Words(const std::vector<std::string>& words) {
  return "w:" + Joined(words, "|", "|");
}

// Turns the trimmed view into an owned string, which the labels below are built from.
std::string Trimmed(std::string_view text) {
  return TrimAscii(text);
}

// The button function lists by letter, as the Buttons page offers them.
struct FunctionList {
  // Letter that the help text uses to name this list, as in "list A".
  const char* letter;
  // Function that returns the list; its address also identifies the list.
  const ChoiceList& (*list)();
};
// The four lists in the order their entries are printed under "button functions".
constexpr FunctionList kFunctionLists[] = {
    {"A", ButtonFunctionsA}, {"B", ButtonFunctionsB}, {"C", ButtonFunctionsC}, {"D", ButtonFunctionsD}};

// Finds the list by comparing function addresses with d.choices. Returns nullptr when the setting
// offers none of the four lists.
const char* FunctionListLetter(const SettingDef& d) {
  for (const FunctionList& f : kFunctionLists)
    if (d.choices == f.list) return f.letter;
  return nullptr;
}

// The models whose panel uses each function list.
std::vector<std::string> ModelsOfList(const FunctionList& f) {
  // Models are visited in code order, so the names come out in the same order as everywhere else
  // in the help.
  std::vector<std::string> models;
  for (int model = kMD380; model <= kDM1701; ++model) {
    // A model without a button panel is skipped.
    const ButtonPanel* panel = ButtonPanelFor(model);
    if (panel && panel->functions == f.list) models.push_back(NewModelName(model));
  }
  return models;
}

// The keys `set` takes, from the same tables `settings` prints and the pages edit.
std::vector<HelpEntry> SettingKeys() {
  // The keys come out in three groups, general settings then buttons then menus, with the number
  // keys last.
  std::vector<HelpEntry> keys;
  for (const SettingDef& d : kGeneralSettings) {
    // Each line pairs the trimmed label with what the setting accepts, as SettingAcceptedValues
    // puts it.
    std::string text = Trimmed(d.label) + ": " + SettingAcceptedValues(d);
    if (d.uv_only) text += "; UV-class radios only";
    keys.push_back({std::string(d.key), text});
  }
  // The button panels differ by model: each key once, with the models that have it and the
  // function list each of them offers.
  struct ButtonKey {
    std::string key, label;
    const SettingDef* def;
    std::vector<std::string> models, letters;
  };
  std::vector<ButtonKey> buttons;
  // The models are walked in code order, and each key is merged into the first entry of the same
  // name.
  for (int model = kMD380; model <= kDM1701; ++model)
    for (const SettingDef& d : ButtonSettings(model)) {
      auto it = std::find_if(buttons.begin(), buttons.end(), [&](const ButtonKey& b) { return b.key == d.key; });
      if (it == buttons.end()) {
        std::string label = Trimmed(d.label);
        // The suffixes tell press lengths apart in the label; e.g. a "_long" key gets ", long
        // press" added.
        if (d.key.ends_with("_short")) label += ", short press";
        if (d.key.ends_with("_long")) label += ", long press";
        buttons.push_back({std::string(d.key), label, &d, {}, {}});
        // The iterator is set again after push_back, because push_back may move the elements and
        // make the old iterator invalid.
        it = buttons.end() - 1;
      }
      it->models.push_back(NewModelName(model));
      const char* letter = FunctionListLetter(d);
      // A letter is recorded once per key even when several models use the same list.
      if (letter && std::find(it->letters.begin(), it->letters.end(), letter) == it->letters.end())
        it->letters.push_back(letter);
    }
  // The number of models from kMD380 to kDM1701, used to tell whether every model has a key.
  const size_t all_models = static_cast<size_t>(kDM1701 - kMD380 + 1);
  for (const ButtonKey& b : buttons) {
    std::string text = b.label + ": ";
    // A key with no function list prints the values accepted by the first model's setting.
    if (b.letters.empty()) {
      text += SettingAcceptedValues(*b.def);
    } else {
      std::vector<std::string> lists;
      for (const std::string& letter : b.letters) lists.push_back("list " + letter);
      // e.g. letters {"A","C"} give "a function of list A or list C below, by caption or stored
      // code".
      text += "a function of " + Joined(lists, ", ", " or ") + " below, by caption or stored code";
    }
    // Only keys that some models lack name their models; e.g. a key on three models ends in "; X,
    // Y and Z only".
    if (b.models.size() < all_models) text += "; " + Joined(b.models, ", ", " and ") + " only";
    keys.push_back({b.key, text});
  }
  for (const SettingDef& d : MenuSettings()) {
    std::string label = Trimmed(d.label);
    // Menu switches found in kMenuSwitches get a prefix. Group 0 stands for no group, so only
    // later groups show a "group > " part.
    for (const MenuSwitchRow& row : kMenuSwitches)
      if (row.def.key == d.key)
        label = "Menu item " + (row.group ? Trimmed(kMenuGroups[row.group]) + " > " : std::string()) + label;
    std::string text = label + ": " + SettingAcceptedValues(d);
    if (d.uv_only) text += "; UV-class radios only";
    keys.push_back({std::string(d.key), text});
  }
  // The ten number keys share one entry rather than listing ten keys that are all alike.
  keys.push_back({"number_key_0 ... number_key_9",
                  "the contact a long press of the number key calls: its contact number, or 0 for none"});
  return keys;
}

// One entry per function list: the models that use it in brackets, then every caption in quotes.
std::vector<HelpEntry> ButtonFunctions() {
  std::vector<HelpEntry> lists;
  for (const FunctionList& f : kFunctionLists) {
    std::vector<std::string> captions;
    for (const ChoiceItem& item : f.list()) captions.push_back("\"" + item.caption + "\"");
    lists.push_back({std::string("list ") + f.letter,
                     "(" + Joined(ModelsOfList(f), ", ", ", ") + ") " + Joined(captions, ", ", ", ")});
  }
  return lists;
}

// Option entry for --json with the command's own wording of what it prints.
HelpEntry JsonOption(std::string text) {
  return {"--json", std::move(text)};
}

// The --data-dir entry shared by the db and repeaters commands.
HelpEntry DataDirOption() {
  return {"--data-dir DIR",
          "the data folder that holds the databases, instead of VARNHOLT_DATA_DIR or the desktop program's "
          "(~/.local/share/Varnholt/Varnholt)"};
}

// Builds every command's help once; CommandHelps keeps the result for the life of the program.
// Strings that depend on models, bands, addresses and commands are built here, not in constants.
std::vector<CommandHelp> MakeHelps() {
  const std::vector<std::string> models = NewModelNames();
  const std::vector<std::string> bands = BandRanges();
  // TP660 is added to the models that --model accepts, though it lies outside the code range that
  // new can make.
  std::vector<std::string> any_model = models;
  any_model.push_back("TP660");
  const std::array<std::string, kUrlCount>& urls = DefaultUrls();
  // One string used both as the --band value in the form of new and as the key of its completes
  // entry, so the table finds the band words through it.
  const std::string band_form = Joined(bands, "|", "|");
  std::vector<std::string> command_names;
  // Commands() is read when the helps are first built, so help's COMMAND completion lists the
  // commands registered by then.
  for (const Command& c : Commands()) command_names.emplace_back(c.name);

  std::vector<CommandHelp> h;

  // ---- codeplug files ----
  h.push_back({
      .name = "info",
      .summary = "the model, bands, size, validity and records in use of a codeplug",
      .forms = {"info [--json] FILE"},
      .description = {"Prints the model of FILE (its code, name and the model string the file carries), its "
                      "size, whether the image passes the file check, the frequency range of band A (and of band "
                      "B on UV-class radios), and how many channels, contacts, zones, scan lists and receive group "
                      "lists are in use of the number the model holds."},
      .sections = {{"arguments", {{"FILE", kCodeplugFileText}}},
                   {"options",
                    {JsonOption("one object: model_code, model_name, model_string, size, valid, band_a, band_b "
                                "(null without a band B), channels, contacts, zones, scan_lists, rx_groups")}},
                   {"examples",
                    {{"varnholt-cli info club.rdt", "what club.rdt is for and how full it is"},
                     {"varnholt-cli --json info club.rdt | jq .channels", "the number of channels in use"}}}},
      .completes = {{"FILE", kCodeplugFiles}},
  });
  // The new form holds "[--band 400-480|...]". GroupOptions passes the whole band word to KindOf,
  // which finds band_form in completes and yields "--band=w:...".
  h.push_back({
      .name = "new",
      .summary = "a blank codeplug for a model, as the window's New makes it",
      .forms = {"new MODEL OUT [--band " + band_form + "]"},
      .description = {"Makes the blank codeplug the window's New makes for MODEL and saves it as OUT: an .rdt "
                      "file, or raw radio memory when OUT ends in .bin or .img.",
                      "MD-380 and MD-390 radios are made for one band, which --band chooses (400-480 MHz without "
                      "it); the dual-band models keep both bands of their template. New MD-380-class codeplugs "
                      "carry the factory radio programming password 00000000, so saving one asks first, as Save "
                      "does: give --yes where no terminal answers."},
      .sections = {{"arguments",
                    {{"MODEL", "the radio: " + Joined(models, ", ", " or ") + " (letters in either case)"},
                     {"OUT", "the codeplug file to write"}}},
                   {"options",
                    {{"--band " + band_form,
                      "the band of an MD380 or MD390 codeplug, in MHz; 400-480 when not given"}}},
                   {"examples",
                    {{"varnholt-cli --yes new MD-UV390 club.rdt", "a blank MD-UV390 codeplug"},
                     {"varnholt-cli --yes new MD380 vhf.rdt --band 136-174", "a blank MD-380 codeplug for 2 m"}}}},
      .completes = {{"MODEL", Words(models)}, {band_form, Words(bands)}, {"OUT", kCodeplugFiles}},
  });
  h.push_back({
      .name = "resave",
      .summary = "open a codeplug exactly as Open does and save it exactly as Save does",
      .forms = {"resave IN OUT"},
      .description = {"Opens IN as the window's Open does (blanks around names and gaps in lists are tidied) "
                      "and saves it as Save does: raw radio memory when OUT ends in .bin or .img, otherwise an "
                      ".rdt file. A codeplug that holds radio passwords asks first. OUT may be IN."},
      .sections = {{"arguments", {{"IN", kCodeplugFileText}, {"OUT", "the codeplug file to write"}}},
                   {"examples",
                    {{"varnholt-cli --yes resave dump.bin club.rdt",
                      "raw radio memory that another tool read, as an .rdt codeplug"}}}},
      .completes = {{"IN", kCodeplugFiles}, {"OUT", kCodeplugFiles}},
  });
  // check lists its own exit status, so the default section added at the end is not added to it.
  h.push_back({
      .name = "check",
      .summary = "what the radio would trip over in a codeplug, one finding a line",
      .forms = {"check [--json] FILE"},
      .description = {"Runs the window's Check: references to records not in use, digital channels without a "
                      "contact or receive group list, frequencies outside the radio's bands, empty zones, scan "
                      "lists and group lists, contact and radio IDs the radio cannot use. Each finding is a line "
                      "that names its severity, page and record."},
      .sections = {{"arguments", {{"FILE", kCodeplugFileText}}},
                   {"options", {JsonOption("an array of objects: severity, page, record (null for none), text")}},
                   {"exit status",
                    {{"0", "no errors (warnings may be listed)"},
                     {"1", "errors found, or FILE could not be opened"},
                     {"2", "wrong usage"}}},
                   {"examples",
                    {{"varnholt-cli check club.rdt && varnholt-cli radio write club.rdt",
                      "write the codeplug only when the check finds no error"}}}},
      .completes = {{"FILE", kCodeplugFiles}},
  });

  // ---- lists ----
  h.push_back({
      .name = "channels",
      .summary = "the channels of a codeplug; the channel CSV out and in",
      .forms = {"channels [--json] FILE", "channels [--json] export IN OUT.csv",
                "channels [--json] import IN FILE.csv OUT"},
      .description =
          {"Without a subcommand, lists the channels in use: number, name, mode, receive and transmit frequency, "
           "colour code, time slot, contact, scan list, receive group list, emergency system and tones.",
           "export writes the 52-column channel CSV. import reads a channel CSV or a CHIRP channel list (known by "
           "its header, Location,Name,Frequency,...; its FM and NFM rows inside the radio's bands become "
           "analogue channels) into IN and saves the result as OUT, which may be IN. A channel of the same name "
           "is replaced in place, keeping what the file has no column for; the others are appended. The report "
           "counts what was replaced, appended and skipped, lists each skipped line with its reason and names "
           "every value stored otherwise than the file gave it."},
      .sections = {{"arguments",
                    {{"FILE, IN", kCodeplugFileText},
                     {"OUT.csv", "the CSV file to write; - is standard output"},
                     {"FILE.csv", "the channel CSV or CHIRP list to read"},
                     {"OUT", "the codeplug file to write"}}},
                   {"options",
                    {JsonOption("the list as an array of objects; export and import report as one object "
                                "(written, file; imported, replaced, appended, skipped, changed, skipped_lines)")}},
                   {"examples",
                    {{"varnholt-cli channels export club.rdt channels.csv", "the channels for a spreadsheet"},
                     {"varnholt-cli channels import club.rdt chirp.csv club.rdt",
                      "a CHIRP export's simplex and repeater channels added to the codeplug"}}}},
      .completes = {{"FILE", kCodeplugFiles}, {"IN", kCodeplugFiles}, {"OUT", kCodeplugFiles}},
  });
  h.push_back({
      .name = "contacts",
      .summary = "the digital contacts of a codeplug; contact files out and in",
      .forms = {"contacts [--json] FILE", "contacts [--json] export IN OUT.csv|OUT.txt",
                "contacts [--json] import IN FILE.csv|FILE.txt OUT"},
      .description = {"Without a subcommand, lists the contacts in use: number, name, DMR ID, call type and "
                      "whether the contact rings (call receive tone).",
                      "export writes the contact CSV, or the [CONTACTS] text format for a .txt name (standard "
                      "output, -, gets the CSV). import reads either, by extension, into IN and saves OUT, which "
                      "may be IN: a contact with the same ID and name is replaced, the others are appended, and a "
                      "malformed line costs only itself."},
      .sections = {{"arguments",
                    {{"FILE, IN", kCodeplugFileText},
                     {"OUT.csv|OUT.txt", "the contact file to write; - is standard output"},
                     {"FILE.csv|FILE.txt", "the contact file to read"},
                     {"OUT", "the codeplug file to write"}}},
                   {"options",
                    {JsonOption("the list as an array of objects; export and import report as one "
                                "object")}},
                   {"examples",
                    {{"varnholt-cli contacts import club.rdt talkgroups.csv club.rdt",
                      "talk groups from a CSV file into the codeplug"}}}},
      .completes = {{"FILE", kCodeplugFiles}, {"IN", kCodeplugFiles}, {"OUT", kCodeplugFiles}},
  });
  // One row for each command that only lists a kind of record; the loop below gives each the same
  // help shape.
  struct ListCommand {
    const char* name;
    const char* summary;
    const char* description;
    const char* json;
  };
  for (const ListCommand& l : std::initializer_list<ListCommand>{
           {"groups", "the receive group lists of a codeplug with their member contacts",
            "Lists the receive group lists in use: number, name and the numbers of their member contacts.",
            "an array of objects: number, name, members"},
           {"zones", "the zones of a codeplug with their channels",
            "Lists the zones in use: number, name and the numbers of their channels; on UV-class radios the "
            "channels of bank B too.",
            "an array of objects: number, name, members (and members_b on UV-class radios)"},
           {"scanlists", "the scan lists of a codeplug with members, priority channels and timings",
            "Lists the scan lists in use: number, name, member channels, the two priority channels, the "
            "transmit channel, the signalling hold time and the priority sample time.",
            "an array of objects: number, name, members, priority_channel_1, priority_channel_2, "
            "tx_designated_channel, signalling_hold_ms, priority_sample_ms"},
           {"messages", "the text messages of a codeplug", "Lists the text messages in use: number and text.",
            "an array of objects: number, text"},
           {"dtmf", "the DTMF systems, encode messages and decode entries of a codeplug",
            "Prints the DTMF systems with their timings and codes, the encode messages in use and the decode "
            "entries, as the DTMF page shows them.",
            "one object: systems, encode, decode, each an array of objects with the fields by name"},
           {"gps", "the 16 GPS systems of a codeplug",
            "Prints the 16 GPS systems: revert channel, report interval and destination contact.",
            "an array of objects with the fields by name"},
           {"vfo", "the VFO A and B records of a UV-class codeplug, by field",
            "Prints the two VFO records of UV-class radios field by field; MD-380-class codeplugs have none.",
            "an array of objects: vfo and the fields by name"}}) {
    // Each list command takes one FILE and has one --json option, with the form built from its
    // name.
    h.push_back({
        .name = l.name,
        .summary = l.summary,
        .forms = {std::string(l.name) + " [--json] FILE"},
        .description = {l.description},
        .sections = {{"arguments", {{"FILE", kCodeplugFileText}}}, {"options", {JsonOption(l.json)}}},
        .completes = {{"FILE", kCodeplugFiles}},
    });
  }

  // ---- settings ----
  h.push_back({
      .name = "settings",
      .summary = "every general, button and menu setting of a codeplug, by key",
      .forms = {"settings [--json] FILE"},
      .description = {"Prints one line per setting, its key and its value as the General, Buttons and Menus "
                      "pages show it, the model's own button keys and, on UV-class radios, the dual-band "
                      "settings; then the number-key contacts and the six one-touch entries. The keys are the "
                      "ones set takes (varnholt-cli help set lists them all)."},
      .sections = {{"arguments", {{"FILE", kCodeplugFileText}}},
                   {"options", {JsonOption("one object: every key with its value, and one_touch as an array")}},
                   {"examples", {{"varnholt-cli settings club.rdt | grep radio_", "the radio's name and IDs"}}}},
      .completes = {{"FILE", kCodeplugFiles}},
  });
  // The keys and button functions sections are built from the setting tables, so they follow any
  // change to those tables without edits here.
  h.push_back({
      .name = "set",
      .summary = "write settings by key, checked as the pages check them",
      .forms = {"set [--yes] IN OUT KEY=VALUE..."},
      .description = {"Writes settings into IN and saves the result as OUT, which may be IN. Lists take their "
                      "caption or stored code, switches their captions or on/off, numbers a value within their "
                      "range; text is checked and stored as the page stores it. Only the bytes of the named "
                      "fields change (and the file's CRC).",
                      "An unknown key or a value that is not accepted names the key and what it takes, and "
                      "nothing is written. A codeplug that holds radio passwords asks before it is saved: --yes "
                      "answers where no terminal does. New MD-380-class codeplugs carry the factory radio "
                      "programming password 00000000; radio_program_password= clears it."},
      .sections = {{"arguments",
                    {{"IN", kCodeplugFileText},
                     {"OUT", "the codeplug file to write"},
                     {"KEY=VALUE",
                      "a setting and its new value; the keys are below, and settings FILE shows "
                      "those of FILE's model with their values"}}},
                   {"options", {{"--yes", "answer Yes to the password question (a global option)"}}},
                   {"keys", SettingKeys()},
                   {"button functions", ButtonFunctions()},
                   {"exit status",
                    {{"0", "written"},
                     {"1", "a value is not accepted, or a file cannot be read or written; nothing written"},
                     {"2", "an unknown key or no KEY=VALUE; nothing written"}}},
                   {"examples",
                    {{"varnholt-cli --yes set club.rdt dl1abc.rdt radio_name=DL1ABC radio_id=2621234 "
                      "intro_line_1=DL1ABC",
                      "a club member's copy of the club codeplug"},
                     {"while read call id; do varnholt-cli --yes set club.rdt \"radio-$call.rdt\" "
                      "radio_name=\"$call\" radio_id=\"$id\"; done < members.txt",
                      "one codeplug for each line \"CALL ID\" of members.txt"}}}},
      .completes = {{"IN", kCodeplugFiles}, {"OUT", kCodeplugFiles}},
  });

  // ---- documents ----
  h.push_back({
      .name = "export",
      .summary = "the whole codeplug as a YAML or JSON document",
      .forms = {"export IN OUT.yaml [--json]"},
      .description =
          {"Writes IN as one document that people can read, keep in git and edit by hand or by script, as "
           "File > Export codeplug document.. does. Values read as the pages show them (frequencies in MHz, "
           "lists by their captions, switches true/false); a record lists only the fields that differ from the "
           "model's default record and refers to others by name; unused records are left out. What no field "
           "names is kept as raw, so build of an export gives exactly the bytes resave writes.",
           "The document holds the codeplug's passwords as the General page shows them: a codeplug with "
           "passwords set asks first."},
      .sections = {{"arguments",
                    {{"IN", kCodeplugFileText},
                     {"OUT.yaml", "the document to write: YAML, or JSON for a .json name; - is standard output"}}},
                   {"options", {JsonOption("write JSON whatever OUT is called")}},
                   {"examples",
                    {{"varnholt-cli export club.rdt club.yaml && git diff club.yaml",
                      "what changed since the last export, field by field"},
                     {"git config diff.codeplug.textconv 'sh -c \"varnholt-cli --yes export \\\"$0\\\" -\"'",
                      "git diff shows .rdt files as documents (with *.rdt diff=codeplug in .gitattributes)"}}}},
      .completes = {{"IN", kCodeplugFiles}, {"OUT.yaml", kDocumentFiles}},
  });
  // build needs completes for MODEL and BASE because KindOf would not find them from their names.
  h.push_back({
      .name = "build",
      .summary = "a codeplug from a (partial) YAML or JSON document",
      .forms = {"build DOC.yaml OUT [--model MODEL] [--onto BASE] [--allow-outside-bands]"},
      .description =
          {"Makes a codeplug from a document as export writes it, or from one that holds only some blocks, and "
           "saves it as OUT. The document builds onto the model's blank template (--model when the document "
           "names no model), or onto the codeplug BASE, whose other blocks stay as they are; their references "
           "to replaced records follow the records by name.",
           "Every error names the line, column and record, and nothing is written."},
      .sections = {{"arguments",
                    {{"DOC.yaml", "the document, YAML or JSON; - reads standard input"},
                     {"OUT", "the codeplug file to write"}}},
                   {"options",
                    {{"--model MODEL", "the model when the document names none: " + Joined(any_model, ", ", " or ")},
                     {"--onto BASE", "build onto this codeplug instead of a blank one"},
                     {"--allow-outside-bands",
                      "take channel frequencies outside the model's bands (refused without it, as the radio "
                      "would not use them)"}}},
                   {"examples",
                    {{"varnholt-cli build club.yaml club.rdt", "the codeplug of a document kept in git"},
                     {"varnholt-cli build channels.json club-new.rdt --onto club.rdt",
                      "new channels and zones, the club codeplug's contacts and settings kept"}}}},
      .completes = {{"DOC.yaml", kDocumentFiles},
                    {"OUT", kCodeplugFiles},
                    {"MODEL", Words(any_model)},
                    {"BASE", kCodeplugFiles}},
  });
  h.push_back({
      .name = "convert",
      .summary = "a codeplug moved to another model; what cannot go is listed",
      .forms = {"convert [--json] IN OUT --model MODEL [--strict]"},
      .description = {"Moves IN to the model MODEL through its document, as File > Convert to model.. does, and "
                      "saves the result as OUT. What the target cannot hold is listed, one line each: channels "
                      "outside its bands, records beyond its capacity, members beyond a list's size, fields and "
                      "settings of the other model class."},
      .sections = {{"arguments", {{"IN", kCodeplugFileText}, {"OUT", "the codeplug file to write"}}},
                   {"options",
                    {{"--model MODEL", "the target model: " + Joined(any_model, ", ", " or ")},
                     {"--strict", "treat anything not carried as an error and write nothing"},
                     JsonOption("the report as one object: losses, file")}},
                   {"examples",
                    {{"varnholt-cli convert md380.rdt uv390.rdt --model MD-UV390",
                      "an MD-380 codeplug for an MD-UV390"}}}},
      .completes = {{"IN", kCodeplugFiles}, {"OUT", kCodeplugFiles}, {"MODEL", Words(any_model)}},
  });
  // A and B carry explicit kinds, since their names end in none of the stems KindOf knows.
  h.push_back({
      .name = "diff",
      .summary = "the differences of two codeplugs or documents, by block, record and field",
      .forms = {"diff [--json] A B"},
      .description = {"Compares two codeplugs or documents (known by a .yaml, .yml or .json name) by block, "
                      "record name and field, one difference a line, as File > Compare with.. does; records "
                      "are matched by name, then by position."},
      .sections = {{"arguments", {{"A, B", "codeplugs (.rdt, .bin, .img) or documents (.yaml, .yml, .json)"}}},
                   {"options",
                    {JsonOption("an array of objects: change, block, record, field, before, after, number_a, "
                                "number_b")}},
                   {"exit status",
                    {{"0", "the same"},
                     {"1", "different"},
                     {"2",
                      "trouble: a file could not be "
                      "read, or wrong usage"}}},
                   {"examples", {{"varnholt-cli diff before.rdt after.rdt", "what an edit changed"}}}},
      .completes = {{"A", "f:rdt|bin|img|yaml|yml|json"}, {"B", "f:rdt|bin|img|yaml|yml|json"}},
  });
  // OUT.ini has no completes entry; KindOf finds "f:ini" from its extension.
  h.push_back({
      .name = "export-text",
      .summary = "the text summary Save As writes for an .ini name",
      .forms = {"export-text IN OUT.ini"},
      .description = {"Writes the codeplug's text summary, the file the window's Save As writes when the name "
                      "ends in .ini."},
      .sections = {{"arguments",
                    {{"IN", kCodeplugFileText}, {"OUT.ini", "the text file to write; - is standard output"}}}},
      .completes = {{"IN", kCodeplugFiles}},
  });

  // ---- the radio ----
  h.push_back({
      .name = "radio",
      .summary = "read and write the radio over USB: codeplug, firmware, user database",
      .forms = {"radio list [--json]", "radio query [--device PATH]", "radio read OUT.rdt [--device PATH]",
                "radio write IN.rdt [--no-verify] [--device PATH]", "radio firmware FILE.bin [--device PATH]",
                "radio reboot [--device PATH]", "radio dump-flash OUT.bin [--device PATH]",
                "radio write-userdb [--country C]... [--device PATH]", "radio erase-userdb [--device PATH]"},
      .description =
          {"Talks to a radio in its DFU bootloader (USB 0483:DF11) as the Program Radio window does, with the "
           "window's log lines and the progress on standard error. For codeplugs the radio is switched on "
           "normally and connected with its programming cable; for firmware it is started in firmware-update "
           "mode (switched on while the top side button and PTT are held). MD-380-class and UV-class radios "
           "alike: the radio's answer to the model query decides which, and a codeplug never goes to a radio "
           "of the other class. Firmware is refused on UV-class radios. The user database goes to every model but "
           "the DM-1701, in the layout of the model the radio names (asked first); a radio that names no model "
           "Varnholt knows gets neither, and nothing is erased.",
           "list shows the radios found; query opens the radio and shows what it reports; read saves its "
           "codeplug; write writes one and reads it back to compare; firmware writes a vendor firmware file; "
           "reboot makes it leave DFU mode; dump-flash saves its whole SPI flash chip; write-userdb writes the "
           "DMR ID database into it (see db) and erase-userdb erases that area.",
           "Every failure says what the radio now holds: unchanged, an incomplete codeplug to write again, or "
           "the whole codeplug with only the check that followed failing. A radio that stays busy is given up "
           "after at most 30 s.",
           "Ctrl+C cancels a job at the next block boundary; a second Ctrl+C ends the program at once. Without "
           "the udev rule the radio cannot be opened (permission denied); with VARNHOLT_SIMULATED_RADIO set, a "
           "simulated radio answers instead (the manual page's ENVIRONMENT section and radio.md say more)."},
      .sections = {{"arguments",
                    {{"OUT.rdt", "the codeplug file to write (asks first when it holds radio passwords)"},
                     {"IN.rdt", kCodeplugFileText},
                     {"FILE.bin", "a vendor firmware file"},
                     {"OUT.bin", "the file for the SPI flash chip's contents"}}},
                   {"options",
                    {{"--device PATH",
                      "the radio to use, a path radio list shows (usb:1-2, sim:1); needed "
                      "when several radios are connected"},
                     {"--no-verify", "write: do not read the codeplug back to compare"},
                     {"--country C", "write-userdb: only the users of country C; give it again for more"},
                     JsonOption("list: an array of objects (path, location, description, manufacturer, "
                                "service)")}},
                   {"exit status",
                    {{"0", "the job succeeded (list: also when it finds no radio)"},
                     {"1",
                      "the job failed or was cancelled, no radio was found, or the radio refused the "
                      "codeplug, firmware or user database"},
                     {"2", "wrong usage"}}},
                   {"examples",
                    {{"varnholt-cli --yes radio read club.rdt", "the codeplug of the only radio connected"},
                     {"varnholt-cli radio write --device usb:1-2 club.rdt", "write to one of several radios"},
                     {"VARNHOLT_SIMULATED_RADIO=1 varnholt-cli radio query",
                      "try the radio commands without a radio"}}}},
      .completes = {{"IN.rdt", kCodeplugFiles}, {"PATH", "-"}},
  });

  // ---- databases ----
  h.push_back({
      .name = "db",
      .summary = "the DMR ID database: import, download, look up, the radio's user database image",
      .forms = {"db import FILE [--json] [--data-dir DIR]",
                "db download [--http] [--url URL] [--ca-file PEM] [--json] [--data-dir DIR]",
                "db lastheard [--url URL] [--ca-file PEM] [--json] [--data-dir DIR]",
                "db info [--json] [--data-dir DIR]", "db lookup ID|CALLSIGN... [--json] [--data-dir DIR]",
                "db image OUT [--country C]... [--model MODEL] [--data-dir DIR]"},
      .description =
          {"Keeps the DMR ID database the Digi Contacts page uses (dmr_database.dat in the data folder). import "
           "reads a registry CSV or JSON document, the firmware's user list or a last-heard list; a repeater "
           "list or a web page is refused and changes nothing. download fetches the registry's list (" +
               urls[kUrlHttpsDmrId] + ", or " + urls[kUrlHttpDmrId] +
               " with --http); lastheard updates the last-heard ages (" + urls[kUrlHttpsLastHeard] +
               "). info counts the entries, countries and IDs with an age; lookup prints the entries of DMR IDs "
               "and call signs (- reads them from standard input, one a line); image writes the user database "
               "image radio write-userdb puts into the radio: the MD-380 class's layout, or with --model a "
               "UV-class model's (MD-UV380, MD-UV390, MD-2017, MD-9600), which holds at most 122,197 users.",
           "Several programs may update the cache at once: each update holds a lock on it and a second one "
           "waits. A cache that fails its checks is set aside under a name of its own (.damaged appended, then "
           ".damaged-2 ...) and reported once."},
      .sections = {{"arguments",
                    {{"FILE", "the list to import"},
                     {"ID|CALLSIGN", "DMR IDs and call signs to look up; - reads them from standard input"},
                     {"OUT", "the user database image to write"}}},
                   {"options",
                    {{"--http", "download: the plain HTTP address instead of HTTPS"},
                     {"--url URL", "download, lastheard: this address instead of the built-in one"},
                     {"--ca-file PEM",
                      "download, lastheard: trust the certificates in PEM too (a private "
                      "server)"},
                     {"--country C", "image: only the users of country C; give it again for more"},
                     {"--model MODEL", "image: the layout of this model's user database"},
                     JsonOption("import, download, lastheard, info: the report as one object; lookup: the "
                                "entries as an array"),
                     DataDirOption()}},
                   {"exit status",
                    {{"0", "done; every key looked up was found"},
                     {"1",
                      "the operation failed, an import took no record, or a key was not found (the others "
                      "are still printed)"},
                     {"2", "wrong usage"}}},
                   {"examples",
                    {{"varnholt-cli db download && varnholt-cli db lookup DL1ABC 2621234",
                      "fetch the database, then look two people up"},
                     {"varnholt-cli db image users.bin --country Germany --country Austria",
                      "the image of two countries' users"}}}},
      .completes = {{"MODEL", Words(any_model)}},
  });
  h.push_back({
      .name = "repeaters",
      .summary = "the repeater database: import, download, list, add repeaters as channels",
      .forms = {"repeaters import FILE [--debug] [--json] [--data-dir DIR]",
                "repeaters download [--http] [--url URL]... [--ca-file PEM] [--debug] [--json] [--data-dir DIR]",
                "repeaters list [--country C] [--near LAT,LON|LOCATOR] [--search TEXT] [--json] [--data-dir DIR]",
                "repeaters add IN OUT ID... [--zone NAME] [--contact NAME] [--group-list NAME] [--json] "
                "[--data-dir DIR]"},
      .description =
          {"Keeps the repeater database the Digi Repeaters page uses (" + std::string(kRepeaterCacheFileName) +
               " in the data folder). import reads a repeater list of either older layout, or one whose header "
               "names its columns; download fetches both configured lists (" +
               urls[kUrlHttpsRepeater1] + " and " + urls[kUrlHttpsRepeater2] +
               ", or their HTTP addresses with --http). Numbers in a list are read with the decimal sign chosen "
               "in the desktop program.",
           "list prints the repeaters, filtered by country and search text; with --near the nearest come first, "
           "with their distance in km. add puts the repeaters with the given IDs into IN as channel pairs (time "
           "slots 1 and 2, named after the call sign, \"CALL S1\", \"CALL #2 S1\" for a second one) in free "
           "records and saves OUT, which may be IN; it lists the repeaters it skipped."},
      .sections = {{"arguments",
                    {{"FILE", "the repeater list to import"},
                     {"IN", kCodeplugFileText},
                     {"OUT", "the codeplug file to write"},
                     {"ID", "the DMR ID of a repeater, as list shows it"}}},
                   {"options",
                    {{"--debug", "import, download: write " + std::string(kRepeaterDebugFileName) +
                                     " to the data folder, one line per line read"},
                     {"--http", "download: the plain HTTP addresses instead of HTTPS"},
                     {"--url URL", "download: this address instead of a built-in one; give it twice for both"},
                     {"--ca-file PEM", "download: trust the certificates in PEM too"},
                     {"--country C", "list: only repeaters of this country"},
                     {"--near LAT,LON|LOCATOR",
                      "list: nearest first from this position (degrees, or a "
                      "Maidenhead locator)"},
                     {"--search TEXT", "list: only repeaters whose call sign, city or other text holds TEXT"},
                     {"--zone NAME", "add: put the new channels into a new zone of this name"},
                     {"--contact NAME", "add: the transmit contact of every new channel, by name"},
                     {"--group-list NAME", "add: the receive group list of every new channel, by name"},
                     JsonOption("the report or the list as JSON"),
                     DataDirOption()}},
                   {"examples",
                    {{"varnholt-cli repeaters list --near JO62QM --country Germany | head", "the nearest repeaters"},
                     {"varnholt-cli repeaters add club.rdt club.rdt 262301 262302 --zone Local --contact \"TG 262\"",
                      "two repeaters as channels in a new zone"}}}},
      .completes = {{"IN", kCodeplugFiles}, {"OUT", kCodeplugFiles}},
  });

  // ---- help ----
  h.push_back({
      .name = "help",
      .summary = "what a command does, its options and examples",
      .forms = {"help [COMMAND]", "help --man", "help --table"},
      .description = {"Prints the help of COMMAND (varnholt-cli COMMAND --help does the same), or without one "
                      "the list of commands. --man prints the manual page in roff (varnholt-cli help --man | "
                      "man -l -); --table prints every form of every command with its options and what its "
                      "arguments take, one tab-separated line each, as the shell completion reads them."},
      .sections = {{"arguments", {{"COMMAND", "a command of the list varnholt-cli --help prints"}}},
                   {"options",
                    {{"--man", "the manual page varnholt-cli(1), as roff"},
                     {"--table", "the command table the shell completion is made from"}}},
                   {"examples", {{"varnholt-cli help radio", "the radio commands"}}}},
      .completes = {{"COMMAND", Words(command_names)}},
  });
  // Every command says what its exit status means; most mean the usual.
  for (CommandHelp& c : h) {
    // Commands that already have an exit status section keep their own.
    if (c.Section("exit status")) continue;
    // The default meaning of the three exit statuses, for each command that does not give its own.
    HelpSection status{"exit status",
                       {{"0", "done"},
                        {"1",
                         "the operation failed (standard error says why), for instance a file that cannot be "
                         "read or written"},
                        {"2", "wrong usage: a missing or extra argument, an unknown option"}}};
    // The section goes before the examples. For a command without examples find_if returns the
    // end, and the section is appended last.
    auto examples =
        std::find_if(c.sections.begin(), c.sections.end(), [](const HelpSection& s) { return s.title == "examples"; });
    c.sections.insert(examples, std::move(status));
  }
  return h;
}

// True when a command of this name has been registered. Help texts for commands that are not
// registered are left out of the overview, table and manual page.
bool IsRegistered(std::string_view name) {
  for (const Command& c : Commands())
    if (name == c.name) return true;
  return false;
}

// ---- terminal text ----

constexpr size_t kWidth = 79;
// Smallest column where the entry texts start in terminal help.
constexpr size_t kTermColumn = 16;
// Terms longer than this, with their gap, do not widen the text column; their text starts on the
// next line instead.
constexpr size_t kWidestTermColumn = 30;

// Writes `text` in lines of at most kWidth columns; the first continues a line that has `used`
// columns filled, the others start with `indent` blanks.
void Wrap(std::FILE* out, std::string_view text, size_t indent, size_t used) {
  // Wraps only at blanks. A word that is longer than the room left goes on a fresh line, and a
  // word longer than the whole line is printed whole beyond kWidth.
  size_t column = used;
  bool line_empty = true;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    // The word runs up to the next blank or to the end of the text.
    size_t end = text.find(' ', i);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(i, end - i);
    i = end;
    // An empty word appears only after trailing blanks, when nothing is left to print.
    if (word.empty()) break;
    // The 1 counts the blank before the word. e.g. at column 75, a 4-letter word needs 80 > 79 and
    // goes to the next line. The first word of a line is never moved, however long it is.
    if (!line_empty && column + 1 + word.size() > kWidth) {
      std::fprintf(out, "\n%*s", static_cast<int>(indent), "");
      column = indent;
      line_empty = true;
    }
    // A blank is written only between words, never at the start of a line.
    if (!line_empty) {
      std::fputc(' ', out);
      ++column;
    }
    std::fwrite(word.data(), 1, word.size(), out);
    column += word.size();
    line_empty = false;
  }
  // Every call ends the text with a newline, so a caller's next output starts on a new line.
  std::fputc('\n', out);
}

// Prints one section as its title line and its entries; examples are laid out apart from the
// others.
void PrintEntries(std::FILE* out, const HelpSection& section) {
  std::fprintf(out, "\n%s:\n", section.title.c_str());
  // An example prints its command on its own line, and its text below, indented by six columns.
  if (section.title == "examples") {
    for (const HelpEntry& e : section.entries) {
      std::fprintf(out, "  %s\n      ", e.term.c_str());
      Wrap(out, e.text, 6, 6);
    }
    return;
  }
  // The texts start in one column, after the longest term that is not too long.
  size_t column = kTermColumn;
  // e.g. a longest term "--data-dir DIR" (14 characters) gives column 18. A term of 27 characters
  // would need 31 > 30, so it does not count.
  for (const HelpEntry& e : section.entries)
    if (e.term.size() + 4 <= kWidestTermColumn) column = std::max(column, e.term.size() + 4);
  for (const HelpEntry& e : section.entries) {
    std::fprintf(out, "  %s", e.term.c_str());
    // Two leading blanks, the term and at least two blanks must fit before the column; otherwise
    // the text starts on the next line.
    if (2 + e.term.size() + 2 <= column)
      std::fprintf(out, "%*s", static_cast<int>(column - 2 - e.term.size()), "");
    else
      std::fprintf(out, "\n%*s", static_cast<int>(column), "");
    // Text is wrapped from the column it starts in, and every further line is indented to that
    // column.
    Wrap(out, e.text, column, column);
  }
}

// ---- the completion table ----

// Splits a form into words, keeping "[...]" groups (with a trailing "...") as one word.
std::vector<std::string> FormWords(std::string_view form) {
  // e.g. "db image OUT [--country C]... [--model MODEL]" gives "db", "image", "OUT", "[--country
  // C]..." and "[--model MODEL]". A blank inside brackets does not split.
  std::vector<std::string> words;
  std::string word;
  // The bracket depth counts nesting, so only blanks outside all brackets split words.
  int depth = 0;
  for (char c : form) {
    if (c == '[') ++depth;
    if (c == ']') --depth;
    if (c == ' ' && depth == 0) {
      if (!word.empty()) words.push_back(word);
      word.clear();
      continue;
    }
    word += c;
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// Keeps empty parts; e.g. "a||b" gives "a", "" and "b", and "" gives one empty part.
std::vector<std::string> Split(std::string_view text, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(sep, start);
    // For the last part the length is npos, which takes the rest of the text.
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? text.npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

// e.g. "IN2" ends in IN, and "CODEPLUG_FILE" ends in FILE. "PROFILE" does not, because the letter
// before FILE is not "_".
bool EndsWithName(std::string_view name, std::string_view stem) {
  // FILE, IN2, CODEPLUG_FILE: the stem at the end, after nothing or "_", then digits.
  while (!name.empty() && name.back() >= '0' && name.back() <= '9') name.remove_suffix(1);
  if (name.size() < stem.size() || name.substr(name.size() - stem.size()) != stem) return false;
  return name.size() == stem.size() || name[name.size() - stem.size() - 1] == '_';
}

// What completes an argument or option value named `name` in a form of `help`.
std::string KindOf(const CommandHelp& help, std::string name) {
  std::string repeat;
  // A trailing "..." marks a repeated argument; it is removed before the lookup and returned as
  // "*".
  if (name.size() > 3 && name.compare(name.size() - 3, 3, "...") == 0) {
    repeat = "*";
    name.resize(name.size() - 3);
  }
  for (const auto& [n, kind] : help.completes)
    if (n == name) return kind + repeat;
  std::string extensions;
  // Each alternative must have an extension, or none is used. e.g. "OUT.csv|OUT.txt" gives
  // "f:csv|txt", while "ID|CALLSIGN" has no extension and falls through.
  for (const std::string& part : Split(name, '|')) {
    const size_t dot = part.rfind('.');
    if (dot == std::string::npos || dot + 1 == part.size()) {
      extensions.clear();
      break;
    }
    extensions += (extensions.empty() ? "" : "|") + ToLowerAscii(part.substr(dot + 1));
  }
  if (!extensions.empty()) return "f:" + extensions + repeat;
  // Names such as "FILE", "IN", "OUT.X" without an extension, "PATH" and "PEM" complete to any
  // file.
  for (const char* stem : {"FILE", "IN", "OUT", "PATH", "PEM"})
    if (EndsWithName(name, stem)) return "f" + repeat;
  if (EndsWithName(name, "DIR")) return "d" + repeat;
  return "-" + repeat;
}

// A lone "-" (standard input or output) is not an option, and neither is a word starting "-|".
bool IsOption(std::string_view word) {
  return word.size() > 1 && word[0] == '-' && word[1] != '|';
}

// Subcommands are lowercase words, digits and dashes such as "write-userdb"; argument names start
// with a capital, so they never match.
bool IsSubcommandWord(std::string_view word) {
  if (word.empty() || word[0] < 'a' || word[0] > 'z') return false;
  return std::all_of(word.begin(), word.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

// Options of a "[...]" group, "--name" or "--name=KIND"; empty when the group holds none.
std::vector<std::string> GroupOptions(const CommandHelp& help, std::string_view group) {
  // Removes the "[" and then a trailing "..." and "]"; e.g. "[--country C]..." leaves "--country
  // C". The "..." is not carried into the kind.
  std::string inner(group.substr(1));
  if (inner.size() >= 3 && inner.compare(inner.size() - 3, 3, "...") == 0) inner.resize(inner.size() - 3);
  if (!inner.empty() && inner.back() == ']') inner.pop_back();
  std::vector<std::string> words, options;
  for (const std::string& w : Split(inner, ' '))
    if (!w.empty()) words.push_back(w);
  for (size_t i = 0; i < words.size(); ++i) {
    if (!IsOption(words[i])) continue;
    // An option followed by a word that is neither an option nor "|" takes it as its value, e.g.
    // "--model MODEL". "[--json]" gives just "--json".
    if (i + 1 < words.size() && !IsOption(words[i + 1]) && words[i + 1] != "|") {
      options.push_back(words[i] + "=" + KindOf(help, words[i + 1]));
      ++i;
    } else {
      options.push_back(words[i]);
    }
  }
  return options;
}

// An empty list is written as "." so that no tab-separated field of a row is ever empty.
std::string Field(const std::vector<std::string>& items) {
  if (items.empty()) return ".";
  std::string out;
  for (const std::string& i : items) out += (out.empty() ? "" : " ") + i;
  return out;
}

// Writes one row per form: "c", the command, the subcommand or ".", the options, and the argument
// kinds, split by tabs. e.g. "radio read OUT.rdt [--device PATH]" gives the subcommand "read",
// options "--device=-" and arguments "f:rdt".
void PrintTableRows(std::FILE* out, const CommandHelp& help) {
  for (const std::string& form : help.forms) {
    std::vector<std::string> words = FormWords(form);
    std::string sub;
    std::vector<std::string> options, args;
    // Starts at 1 because the first word of a form is the command name, which has its own field.
    for (size_t i = 1; i < words.size(); ++i) {
      std::string w = words[i];
      // A bracket group with no options, such as "[COMMAND]", is an optional argument and is
      // completed like a plain one.
      if (w.front() == '[') {
        std::vector<std::string> o = GroupOptions(help, w);
        if (!o.empty()) {
          options.insert(options.end(), o.begin(), o.end());
          continue;
        }
        // An optional argument: "[COMMAND]".
        w = w.substr(1, w.find(']') - 1);
      } else if (IsOption(w)) {
        // Outside brackets, an option takes the next word as its value only when that word starts
        // with a capital letter.
        if (i + 1 < words.size() && words[i + 1].front() >= 'A' && words[i + 1].front() <= 'Z') {
          options.push_back(w + "=" + KindOf(help, words[i + 1]));
          ++i;
        } else {
          options.push_back(w);
        }
        continue;
      }
      // Only a lowercase word before any argument is the subcommand. e.g. in "channels [--json]
      // export IN OUT.csv" it is "export".
      if (sub.empty() && args.empty() && IsSubcommandWord(w)) {
        sub = w;
        continue;
      }
      args.push_back(KindOf(help, w));
    }
    // Options and arguments are each joined by blanks, inside their tab-separated fields.
    std::fprintf(out, "c\t%s\t%s\t%s\t%s\n", help.name.c_str(), sub.empty() ? "." : sub.c_str(), Field(options).c_str(),
                 Field(args).c_str());
  }
}

// ---- the manual page ----

struct GlobalOption {
  // The term as shown, with short and long spellings where both exist.
  const char* term;
  const char* text;
};
// Global options, shown in the overview, in the manual page and as "g" rows of the table.
constexpr GlobalOption kGlobalOptions[] = {
    {"--json", "machine-readable output where a command offers it (anywhere on the command line)"},
    {"-y, --yes",
     "answer Yes to every question, such as the password warning; without it, and without a "
     "terminal, the answer is No"},
    {"--ctrl-alt", "open files as if Ctrl and Alt were held (recognises TP660 codeplugs)"},
    {"-h, --help", "print the list of commands and exit; after a command, that command's help"},
    {"--version", "print the version and exit"},
};

// Built once, on the first call, and kept for the program's life.
const std::vector<HelpEntry>& Environment() {
  static const std::vector<HelpEntry> entries = {
      {"VARNHOLT_DATA_DIR", "the data folder of the DMR ID and repeater databases when --data-dir is not given"},
      {"XDG_DATA_HOME, XDG_CONFIG_HOME",
       "where the data folder and the desktop program's settings are, "
       "instead of ~/.local/share and ~/.config"},
      {"https_proxy, http_proxy, no_proxy", "the proxy for downloads, as libcurl reads them"},
      {"VARNHOLT_SIMULATED_RADIO",
       "1: the radio commands talk to a simulated radio (path sim:1) instead of radios "
       "on USB; a folder: the same, keeping the simulated radio's memories in files "
       "there (codeplug.bin, spiflash.bin, firmware.bin) from one run to the next"},
      {"VARNHOLT_SIMULATED_RADIO_MODEL",
       "the simulated radio's model: MD-380 (the default), MD-390, MD-UV380, "
       "MD-UV390, MD-2017, MD-9600 or DM-1701"},
      {"VARNHOLT_SIMULATED_RADIO_MODE",
       "firmware: the simulated radio is in firmware-update mode; stm32: a bare "
       "STM32 ROM bootloader at the same USB ID"},
      {"VARNHOLT_SIMULATED_RADIO_FLASH", "1: a 1 MiB SPI flash chip instead of 16 MiB"},
      {"VARNHOLT_SIMULATED_RADIO_SETTLE_MS", "the wait after each job, in milliseconds (5000)"},
      {"VARNHOLT_SIMULATED_RADIO_SPI_BUSY_MS", "how long the flash chip stays busy after an erase (150)"},
      {"VARNHOLT_SIMULATED_RADIO_POLL_MS", "the time the radio asks for after every download"},
      {"VARNHOLT_SIMULATED_RADIO_TRANSCRIPT", "a file that gets one line per control transfer"},
      {"VARNHOLT_SIMULATED_RADIO_ALT_SETTINGS",
       "how many alternate settings the simulated radio's DFU interface offers (1: setting 0 only, as some "
       "radios do)"},
      {"VARNHOLT_RADIO_COMMAND_PAUSE_MS",
       "the pause after each erase and address command to the radio, in milliseconds (100; the settings "
       "file's [Radio] CommandPauseMs otherwise)"},
  };
  return entries;
}

// Paths and their meaning for the FILES section, which prints the terms in italics.
const std::vector<HelpEntry>& Files() {
  static const std::vector<HelpEntry> entries = {
      {"~/.local/share/Varnholt/Varnholt/",
       "the data folder: dmr_database.dat and dmr_repeater_database.dat, the same caches the desktop program "
       "uses, with their .lock files while they are updated"},
      {"~/.config/Varnholt/Varnholt/varnholt.ini",
       "the desktop program's settings; the repeater commands read the decimal sign there (a varnholt.ini "
       "beside the programs wins)"},
      {"/usr/lib/udev/rules.d/60-varnholt-dfu.rules",
       "lets the person at the computer open radios in their DFU bootloader (USB 0483:DF11) without root"},
      {"/usr/share/doc/varnholt/",
       "README.md.gz, radio.md.gz (the radio's programming and firmware modes, permissions, the simulated "
       "radio), translations.md.gz (the window's languages, and how to add one) and examples/, codeplug "
       "documents to build: a hotspot and a club codeplug for an MD-UV390 and an MD-380, and a partial "
       "document that puts in a radio's name and ID"},
      {"/usr/share/varnholt/translations/",
       "the window's catalogues (varnholt_de.qm, varnholt_es.qm); the program carries them too, and the "
       "command line speaks English whatever the locale"},
  };
  return entries;
}

// Backslashes become "\e" and dashes "\-", so that roff prints a backslash and a minus sign rather
// than reading them as escapes or hyphens.
std::string RoffEscape(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  return out;
}

// Running text: `code` in bold, a line never starting with a control character.
std::string RoffText(std::string_view text) {
  // Backticks switch between bold and roman and are not printed themselves.
  std::string out;
  bool code = false;
  for (char c : text) {
    if (c == '`') {
      out += code ? "\\fR" : "\\fB";
      code = !code;
      continue;
    }
    // Each character goes through the same escaping as the terms, as a view of one character.
    out += RoffEscape(std::string_view(&c, 1));
  }
  // An unclosed backtick still ends in roman, so the bold does not run on into the next line of
  // the page.
  if (code) out += "\\fR";
  // A line that starts with "." or "'" would be read as a roff request; "\&" in front makes it
  // text.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}

// A form or option term: options and command words bold, argument names italic, brackets plain.
std::string RoffStyled(std::string_view text) {
  // Styles each blank-separated word apart. e.g. "[--country" gives a plain "[" and a bold
  // "--country", and "C]..." gives an italic "C" followed by a plain "]...".
  std::string out;
  for (const std::string& word : Split(text, ' ')) {
    if (!out.empty()) out += ' ';
    // Leading brackets and bars, and trailing brackets, dots and commas, stay plain around the
    // styled core.
    size_t lead = 0;
    while (lead < word.size() && (word[lead] == '[' || word[lead] == '|')) ++lead;
    size_t tail = word.size();
    while (tail > lead && (word[tail - 1] == ']' || word[tail - 1] == '.' || word[tail - 1] == ',')) --tail;
    // "OUT.csv" keeps its extension inside the name.
    if (tail < word.size() && word[tail] == '.' && word.compare(tail, 3, "...") != 0) tail = word.size();
    std::string core = word.substr(lead, tail - lead);
    out += word.substr(0, lead);
    // A word made only of such marks, such as "|", is printed plain.
    if (core.empty()) {
    } else if (core[0] == '-' || IsSubcommandWord(core) || core == "varnholt-cli") {
      out += "\\fB" + RoffEscape(core) + "\\fR";
    } else if (core[0] >= 'A' && core[0] <= 'Z') {
      out += "\\fI" + RoffEscape(core) + "\\fR";
    } else {
      out += RoffEscape(core);
    }
    out += RoffEscape(word.substr(tail));
  }
  return out;
}

// Makes only a lowercase ASCII first letter a capital, e.g. "exit status" gives "Exit status".
std::string Capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// `indent`: the column the texts start in, 0 for the page's usual one.
void RoffEntries(std::FILE* out, const std::vector<HelpEntry>& entries, bool term_bold, size_t indent = 0) {
  for (const HelpEntry& e : entries) {
    // ".TP N" fixes the text indent at N, and a bare ".TP" keeps the page's indent.
    std::fprintf(out, "%s\n%s\n%s\n", indent ? (".TP " + std::to_string(indent)).c_str() : ".TP",
                 term_bold ? ("\\fB" + RoffEscape(e.term) + "\\fR").c_str() : RoffStyled(e.term).c_str(),
                 RoffText(e.text).c_str());
  }
}

// Writes one command as a subsection: the forms unfilled, one paragraph per description text, and
// then its sections.
void RoffCommand(std::FILE* out, const CommandHelp& help) {
  std::fprintf(out, ".SS \"%s\"\n", RoffEscape(help.name).c_str());
  std::fprintf(out, ".nf\n");
  for (const std::string& form : help.forms) std::fprintf(out, "%s\n", RoffStyled("varnholt-cli " + form).c_str());
  std::fprintf(out, ".fi\n");
  for (const std::string& p : help.description) std::fprintf(out, ".PP\n%s\n", RoffText(p).c_str());
  for (const HelpSection& s : help.sections) {
    std::fprintf(out, ".PP\n.I %s\n", Capitalised(s.title).c_str());
    // In these sections the terms are command lines, setting keys or numbers, so they are printed
    // in bold whole rather than styled as forms.
    const bool literal = s.title == "examples" || s.title == "keys" || s.title == "exit status";
    // Long lists of short entries (the keys of set) as a table: no blank line between them, the
    // texts beside the terms.
    const bool dense = s.entries.size() > 12;
    size_t indent = 0;
    if (dense) {
      // ".PD 0" removes the space between the entries; the bare ".PD" after them restores the
      // default spacing.
      std::fprintf(out, ".PD 0\n");
      for (const HelpEntry& e : s.entries)
        if (e.term.size() + 2 <= kWidestTermColumn) indent = std::max(indent, e.term.size() + 2);
    }
    RoffEntries(out, s.entries, literal, indent);
    if (dense) std::fprintf(out, ".PD\n");
  }
}

}  // namespace

// Returns the first section with this title, or nullptr. MakeHelps uses it to add the default exit
// status.
const HelpSection* CommandHelp::Section(std::string_view title) const {
  for (const HelpSection& s : sections)
    if (s.title == title) return &s;
  return nullptr;
}

// The helps are built on the first call and kept for the rest of the program.
const std::vector<CommandHelp>& CommandHelps() {
  static const std::vector<CommandHelp> helps = MakeHelps();
  return helps;
}

// Linear search by name; returns nullptr for a name that has no help.
const CommandHelp* FindCommandHelp(std::string_view name) {
  for (const CommandHelp& h : CommandHelps())
    if (h.name == name) return &h;
  return nullptr;
}

// Prints what help prints with no argument: the synopsis, the description, each registered
// command's forms and summary, and the global options.
void PrintOverview(std::FILE* out) {
  std::fprintf(out,
               "usage: varnholt-cli [--json] [--yes] [--ctrl-alt] COMMAND ARGS...\n"
               "       varnholt-cli help [COMMAND]\n"
               "       varnholt-cli --help | --version\n"
               "\n");
  Wrap(out,
       "Codeplug editor for the MD-380 family of DMR radios, for the terminal and scripts. Reads and writes the "
       "radios over USB and keeps the DMR ID and repeater databases.",
       0, 0);
  std::fputc('\n', out);
  Wrap(out,
       "An output file named - is standard output (the command's own report then goes to standard error). "
       "Named pipes, devices and /dev/stdout are written straight through; other files are replaced whole, never "
       "half-written, and symbolic links are followed. An output that is the command's own input is refused, "
       "except where rewriting it is the job (resave, set, imports into the codeplug, repeaters add).",
       0, 0);
  std::fprintf(out, "\ncommands (varnholt-cli help COMMAND tells more):\n");
  for (const CommandHelp& h : CommandHelps()) {
    // Help entries whose command is not registered are left out of the overview.
    if (!IsRegistered(h.name)) continue;
    for (const std::string& form : h.forms) std::fprintf(out, "  %s\n", form.c_str());
    std::fprintf(out, "        ");
    // The summary starts under the forms at column 8, and its later lines are indented to match.
    Wrap(out, h.summary, 8, 8);
  }
  // A command registered without its help still shows, with its usage.
  for (const Command& c : Commands())
    if (!FindCommandHelp(c.name)) std::fprintf(out, "  %s\n", c.usage);
  std::fprintf(out, "\noptions:\n");
  for (const GlobalOption& o : kGlobalOptions) {
    // Each term is padded to 12 columns after two blanks, so the text starts at column 14, where
    // Wrap indents its later lines. Every term in kGlobalOptions fits in 12 columns.
    std::fprintf(out, "  %-12s", o.term);
    Wrap(out, o.text, 14, 14);
  }
  std::fprintf(out, "\nExit status: 0 done, 1 the operation failed, 2 wrong usage. man varnholt-cli tells all.\n");
}

// Prints one command's help: its forms, its description and each of its sections.
void PrintCommandHelp(std::FILE* out, const CommandHelp& help) {
  for (size_t i = 0; i < help.forms.size(); ++i)
    std::fprintf(out, "%s varnholt-cli %s\n", i ? "      " : "usage:", help.forms[i].c_str());
  for (const std::string& p : help.description) {
    std::fputc('\n', out);
    Wrap(out, p, 0, 0);
  }
  for (const HelpSection& s : help.sections) PrintEntries(out, s);
}

namespace {

// Commands registered without help; printed to stderr.
bool AllCommandsHaveHelp() {
  // Checks every registered command rather than stopping at the first one, so one run names each
  // command that lacks help.
  bool ok = true;
  for (const Command& c : Commands())
    if (!FindCommandHelp(c.name)) {
      std::fprintf(stderr, "varnholt-cli: the command '%s' has no help in src/cli/CliHelp.cpp\n", c.name);
      ok = false;
    }
  return ok;
}

int PrintTable() {
  // With any command lacking help, no rows are printed at all and the exit status is 1.
  if (!AllCommandsHaveHelp()) return kExitFailure;
  for (const CommandHelp& h : CommandHelps())
    if (IsRegistered(h.name)) PrintTableRows(stdout, h);
  for (const GlobalOption& o : kGlobalOptions) {
    // The name after the last blank is the long spelling; e.g. "-y, --yes" gives "--yes", and
    // "--json" has no blank and gives itself.
    const char* name = std::strrchr(o.term, ' ');
    std::printf("g\t%s\n", name ? name + 1 : o.term);
  }
  return kExitOk;
}

// Writes the whole manual page to standard output in roff. The commands come from the same help
// entries that the terminal help uses.
int PrintManualPage() {
  if (!AllCommandsHaveHelp()) return kExitFailure;
  std::FILE* out = stdout;
  // A roff comment line, which the formatter does not print.
  std::fprintf(out, ".\\\" The manual page of varnholt-cli, printed by varnholt-cli help --man.\n");
  // The page header takes the build date and version through BuildDate and BuildVersion.
  std::fprintf(out, ".TH VARNHOLT\\-CLI 1 \"%s\" \"Varnholt %s\" \"User Commands\"\n", std::string(BuildDate()).c_str(),
               std::string(BuildVersion()).c_str());
  // Ragged right and no hyphenation: option names and file names stay whole.
  std::fprintf(out, ".ad l\n.nh\n");
  std::fprintf(out,
               ".SH NAME\nvarnholt\\-cli \\- codeplug editor for the MD\\-380 family of DMR radios, for the "
               "terminal and scripts\n");
  // The three lines of the synopsis are styled like the forms: options and command words bold,
  // argument names italic.
  std::fprintf(out, ".SH SYNOPSIS\n.nf\n%s\n%s\n%s\n.fi\n",
               RoffStyled("varnholt-cli [--json] [--yes] [--ctrl-alt] COMMAND ARGS...").c_str(),
               RoffStyled("varnholt-cli help [COMMAND]").c_str(),
               RoffStyled("varnholt-cli --help | --version").c_str());
  std::fprintf(out, ".SH DESCRIPTION\n");
  for (const char* p :
       {"varnholt-cli runs the core of the desktop program varnholt(1) from a terminal: it inspects codeplugs "
        "of the DMR radios of the MD-380 family (MD-380, MD-390, MD-UV380, MD-UV390, MD-9600, MD-2017, DM-1701 "
        "and TP660), changes their settings, converts them to and from documents, CSV files and other models, "
        "reads and writes the radios over USB (all but the TP660) and keeps the DMR ID and repeater databases. "
        "Errors go to standard error with the texts the window shows; progress is drawn only on a terminal.",
        "An output file named - is standard output (the command's own report then goes to standard error). "
        "Named pipes, devices and /dev/stdout are written straight through; other files are replaced whole "
        "through a temporary file, never half-written, and symbolic links are followed. An output that is the "
        "command's own input is refused, except where rewriting it is the job (resave, set, imports into the "
        "codeplug, repeaters add)."})
    std::fprintf(out, ".PP\n%s\n", RoffText(p).c_str());
  // Each global option becomes a .TP entry, with its term styled like the forms.
  std::fprintf(out, ".SH OPTIONS\n");
  for (const GlobalOption& o : kGlobalOptions)
    std::fprintf(out, ".TP\n%s\n%s\n", RoffStyled(o.term).c_str(), RoffText(o.text).c_str());
  std::fprintf(out, ".SH COMMANDS\n");
  // Commands are listed in the order of CommandHelps, and only those that are registered.
  for (const CommandHelp& h : CommandHelps())
    if (IsRegistered(h.name)) RoffCommand(out, h);
  std::fprintf(out, ".SH EXIT STATUS\n");
  // The exit status entries are numbers, so they are printed in bold whole.
  RoffEntries(out,
              {{"0", "the command did what it was asked"},
               {"1", "the operation failed (the message on standard error says why)"},
               {"2", "wrong usage: an unknown command, a missing or extra argument, a bad option"}},
              true);
  std::fprintf(out, ".PP\ncheck, diff, set, db and repeaters download say more under their commands.\n");
  std::fprintf(out, ".SH ENVIRONMENT\n");
  RoffEntries(out, Environment(), true);
  std::fprintf(out, ".SH FILES\n");
  // Paths are put in italics with ".I" and escaped, but not styled like forms.
  for (const HelpEntry& e : Files())
    std::fprintf(out, ".TP\n.I %s\n%s\n", RoffEscape(e.term).c_str(), RoffText(e.text).c_str());
  // The .UR and .UE macros set the address apart as a link, with the comma following it.
  std::fprintf(out,
               ".SH REPORTING BUGS\nReport a fault at\n.UR %s\n.UE ,\nwith the command, what it printed and, "
               "where you may, the codeplug.\n",
               kBugsUrl);
  std::fprintf(out,
               ".SH COPYRIGHT\nVarnholt is free software under the GNU General Public License, version 3 or "
               "later.\n");
  std::fprintf(out, ".SH SEE ALSO\n.BR varnholt (1),\n.BR udev (7)\n");
  return kExitOk;
}

// With no argument, prints the overview. "--man" and "--table" print the manual page and the
// table. Otherwise the one argument names a command whose help is printed.
int Help(Context&, const std::vector<std::string>& args) {
  if (args.empty()) {
    PrintOverview(stdout);
    return kExitOk;
  }
  if (args.size() != 1) return UsageError(kHelpUsage);
  if (args[0] == "--man") return PrintManualPage();
  if (args[0] == "--table") return PrintTable();
  // Help text of a command that is not registered counts as unknown, like a name that has no help
  // at all.
  const CommandHelp* help = IsRegistered(args[0]) ? FindCommandHelp(args[0]) : nullptr;
  if (!help) {
    std::fprintf(stderr, "varnholt-cli: unknown command '%s'; varnholt-cli --help lists them\n", args[0].c_str());
    return kExitUsage;
  }
  PrintCommandHelp(stdout, *help);
  return kExitOk;
}

// Registered like the other commands, so help appears among the commands it lists and the
// completion table offers.
const Registrar kHelp("help", kHelpUsage, Help);

}  // namespace
}  // namespace varnholt::cli
