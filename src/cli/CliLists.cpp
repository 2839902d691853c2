// contacts, groups, zones, scanlists: the named lists of a codeplug with their members.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/CliSupport.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ScanListBlock.h"
#include "codeplug/ZoneBlock.h"
#include "formats/ContactCsv.h"
#include "support/AtomicFile.h"

namespace varnholt::cli {
namespace {

std::string Name(const uint8_t* field) {
  return field ? Utf16ToUtf8(ReadNameField(field)) : std::string();
}

std::string MemberText(const std::vector<int>& members) {
  std::string t;
  for (int m : members) {
    if (!t.empty()) t += ' ';
    t += std::to_string(m);
  }
  return t.empty() ? "-" : t;
}

void PrintJsonArray(const std::vector<std::string>& items) {
  std::printf("%s\n", JsonArray(items).c_str());
}

constexpr const char* kContactsUsage =
    "contacts [--json] FILE\n"
    "  contacts [--json] export IN OUT.csv|OUT.txt\n"
    "  contacts [--json] import IN FILE.csv|FILE.txt OUT";

// args holds "export", IN and OUT. The output is checked against the input before the codeplug is
// opened, so a command that would overwrite its own input fails before anything is read. The
// contacts go from slot 0, the slot that OpenForCommand opened the file into.
int ExportContactFile(Context& ctx, const std::vector<std::string>& args) {
  if (OutputIsInput(ctx, args[2], {args[1]})) return kExitFailure;
  if (!OpenForCommand(ctx, args[1])) return kExitFailure;
  int n;
  if (IsStreamPath(args[2])) {
    // Standard output has no extension to choose the format by: the CSV format.
    std::string text = ContactFileText(ctx.workspace.slot_list[0], ContactFormat::Csv, &n);
    // The text is written only when there is at least one contact. With none, n stays below 1 and
    // the message below explains why, and no empty file is left behind.
    if (n > 0 && WriteFileAtomically(args[2], text) != WriteFileResult::Ok) {
      ctx.prompter.Error(WithWriteFailureReason("Could not write to the file"));
      return kExitFailure;
    }
  } else {
    n = ExportContacts(ctx.workspace.slot_list[0], args[2], &ctx.prompter);
  }
  if (n < 1) {
    ctx.prompter.Error(ContactExportMessage(n, args[2]));
    return kExitFailure;
  }
  // The report goes to the stream that ReportStream chooses for the output path, not always to
  // standard output.
  std::FILE* report = ReportStream(args[2]);
  if (ctx.json)
    std::fprintf(report, "%s\n", JsonObject().Add("written", n).Add("file", args[2]).str().c_str());
  else
    std::fprintf(report, "wrote %d contacts to %s\n", n, args[2].c_str());
  return kExitOk;
}

// args holds "import", IN, the contact file and OUT. OUT is compared with the contact file. The
// contacts are merged into slot 0, and the codeplug is saved only if at least one was imported.
int ImportContactFile(Context& ctx, const std::vector<std::string>& args) {
  if (OutputIsInput(ctx, args[3], {args[2]})) return kExitFailure;
  if (!OpenForCommand(ctx, args[1])) return kExitFailure;
  ImportCounts counts;
  int n = ImportContacts(ctx.workspace.slot_list[0], args[2], &ctx.prompter, &counts);
  if (n < 1) {
    ctx.prompter.Error(ContactImportMessage(n, counts, args[2]));
    return kExitFailure;
  }
  // A negative result from SaveCodeplug ends the command with a failure status; the import then
  // counts for nothing, because the merged slot exists only in memory.
  if (SaveCodeplug(ctx.workspace, 0, args[3], ctx.ui()) < 0) return kExitFailure;
  if (ctx.json) {
    JsonObject o;
    o.Add("imported", n).Add("replaced", counts.replaced).Add("appended", counts.appended);
    o.Add("skipped", counts.skipped).Add("file", args[3]);
    // The same extra details are added to the JSON object as PrintImportDetails prints in text
    // mode.
    AddImportDetails(o, counts);
    std::fprintf(ReportStream(args[3]), "%s\n", o.str().c_str());
  } else {
    std::fprintf(ReportStream(args[3]), "imported %d contacts: %d replaced, %d appended, %d lines skipped; wrote %s\n",
                 n, counts.replaced, counts.appended, counts.skipped, args[3].c_str());
    PrintImportDetails(ReportStream(args[3]), counts);
  }
  return kExitOk;
}

// The first word picks the form. "export" needs exactly three words and "import" exactly four.
// Anything else must be a single FILE, which is listed. So "contacts export a.rdt" gives the usage
// error rather than a listing.
int Contacts(Context& ctx, const std::vector<std::string>& args) {
  if (!args.empty() && args[0] == "export")
    return args.size() == 3 ? ExportContactFile(ctx, args) : UsageError(kContactsUsage);
  if (!args.empty() && args[0] == "import")
    return args.size() == 4 ? ImportContactFile(ctx, args) : UsageError(kContactsUsage);
  if (args.size() != 1) return UsageError(kContactsUsage);
  if (!OpenForCommand(ctx, args[0])) return kExitFailure;
  const Codeplug& s = ctx.workspace.slot_list[0];
  int n = CountContacts(s);
  std::vector<std::string> items;
  // Contacts are numbered from 1 (i + 1), the numbers that the member lists of groups and zones
  // print. In JSON mode each record becomes an object, and all are printed together as one array
  // after the loop.
  for (int i = 0; i < n; ++i) {
    const uint8_t* rec = ContactRecord(s, i);
    uint32_t type = ReadField(rec, contact_fields::kCallType);
    if (ctx.json) {
      JsonObject o;
      o.Add("number", i + 1).Add("name", Name(rec + kContactNameOffset));
      o.Add("id", static_cast<long long>(ReadField(rec, contact_fields::kDmrId)));
      o.Add("call_type", static_cast<int>(type)).Add("call_type_text", CallTypeText(type));
      o.Add("rx_tone", ReadField(rec, contact_fields::kRxTone) != 0);
      items.push_back(o.str());
    } else {
      // The call type is printed both as text and, in JSON, as its raw number. Any nonzero
      // receive-tone field counts as on.
      std::printf("%5d  %-16s  %8u  %-14s  %s\n", i + 1, Name(rec + kContactNameOffset).c_str(),
                  ReadField(rec, contact_fields::kDmrId), CallTypeText(type),
                  ReadField(rec, contact_fields::kRxTone) ? "rx tone" : "");
    }
  }
  if (ctx.json) PrintJsonArray(items);
  return kExitOk;
}

// Each group gives a name and a member list. The text form uses MemberText, so a group without
// members shows "-", and JSON shows an empty array.
int Groups(Context& ctx, const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError("groups [--json] FILE");
  if (!OpenForCommand(ctx, args[0])) return kExitFailure;
  const Codeplug& s = ctx.workspace.slot_list[0];
  int n = CountRxGroups(s);
  std::vector<std::string> items;
  for (int i = 0; i < n; ++i) {
    std::vector<int> members = RxGroupMembers(s, i);
    std::string name = Name(RxGroupRecord(s, i));
    if (ctx.json)
      items.push_back(
          JsonObject().Add("number", i + 1).Add("name", name).AddRaw("members", JsonIntArray(members)).str());
    else
      std::printf("%3d  %-16s  %s\n", i + 1, name.c_str(), MemberText(members).c_str());
  }
  if (ctx.json) PrintJsonArray(items);
  return kExitOk;
}

int Zones(Context& ctx, const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError("zones [--json] FILE");
  if (!OpenForCommand(ctx, args[0])) return kExitFailure;
  const Codeplug& s = ctx.workspace.slot_list[0];
  // Bank B is looked up once for the whole codeplug. When it is absent, no zone gets a "members_b"
  // key or a "B:" line.
  bool bank_b = HasBankB(s);
  int n = CountZones(s);
  std::vector<std::string> items;
  for (int i = 0; i < n; ++i) {
    std::vector<int> a = ZoneMembers(s, i, ZoneBank::A);
    std::string name = Name(ZoneRecord(s, i));
    if (ctx.json) {
      JsonObject o;
      o.Add("number", i + 1).Add("name", name).AddRaw("members", JsonIntArray(a));
      if (bank_b) o.AddRaw("members_b", JsonIntArray(ZoneMembers(s, i, ZoneBank::B)));
      items.push_back(o.str());
    } else if (bank_b) {
      // The "%-23s" of an empty string pads 23 spaces: 3 for the number, 2, 16 for the name and 2.
      // This puts "B:" directly under "A:".
      std::printf("%3d  %-16s  A: %s\n%-23sB: %s\n", i + 1, name.c_str(), MemberText(a).c_str(), "",
                  MemberText(ZoneMembers(s, i, ZoneBank::B)).c_str());
    } else {
      std::printf("%3d  %-16s  %s\n", i + 1, name.c_str(), MemberText(a).c_str());
    }
  }
  if (ctx.json) PrintJsonArray(items);
  return kExitOk;
}

// 0 "Selected", 0xFFFF the list's own meaning, otherwise the channel number.
std::string ScanChannelText(uint32_t v, const char* ffff_text) {
  if (v == kScanSelected) return "Selected";
  if (v == kScanNone) return ffff_text;
  return std::to_string(v);
}

// The priority and transmit channels stay raw numbers in JSON. Only the text form turns them into
// words through ScanChannelText.
int ScanLists(Context& ctx, const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError("scanlists [--json] FILE");
  if (!OpenForCommand(ctx, args[0])) return kExitFailure;
  const Codeplug& s = ctx.workspace.slot_list[0];
  int n = CountScanLists(s);
  std::vector<std::string> items;
  for (int i = 0; i < n; ++i) {
    const uint8_t* rec = ScanListRecord(s, i);
    std::vector<int> members = ScanListMembers(s, i);
    std::string name = Name(rec);
    uint32_t p1 = ReadField(rec, scan_list_fields::kPriority1);
    uint32_t p2 = ReadField(rec, scan_list_fields::kPriority2);
    uint32_t tx = ReadField(rec, scan_list_fields::kTxChannel);
    uint32_t hold = ReadField(rec, scan_list_fields::kHoldTime);
    uint32_t sample = ReadField(rec, scan_list_fields::kSampleTime);
    if (ctx.json) {
      JsonObject o;
      o.Add("number", i + 1).Add("name", name).AddRaw("members", JsonIntArray(members));
      o.Add("priority_channel_1", static_cast<int>(p1)).Add("priority_channel_2", static_cast<int>(p2));
      o.Add("tx_designated_channel", static_cast<int>(tx));
      // Hold time is stored in steps of 25 ms and sample time in steps of 250 ms. For example, a
      // hold of 4 gives 100 ms and a sample of 8 gives 2000 ms.
      o.Add("signalling_hold_ms", static_cast<int>(hold * 25))
          .Add("priority_sample_ms", static_cast<int>(sample * 250));
      items.push_back(o.str());
    } else {
      std::printf("%3d  %-16s  %s\n", i + 1, name.c_str(), MemberText(members).c_str());
      // The second line is indented 23 spaces, as in zones, so it starts under the member list.
      // The same 0xFFFF value reads "None" for a priority channel and "Last Active Channel" for
      // the transmit channel.
      std::printf("%-23spriority %s / %s, transmit %s, hold %u ms, sample %u ms\n", "",
                  ScanChannelText(p1, "None").c_str(), ScanChannelText(p2, "None").c_str(),
                  ScanChannelText(tx, "Last Active Channel").c_str(), hold * 25, sample * 250);
    }
  }
  if (ctx.json) PrintJsonArray(items);
  return kExitOk;
}

// Each Registrar is a namespace-scope object, so the command is registered under its name and
// usage line during static initialisation.
Registrar contacts_cmd("contacts", kContactsUsage, Contacts);
Registrar groups_cmd("groups", "groups [--json] FILE", Groups);
Registrar zones_cmd("zones", "zones [--json] FILE", Zones);
Registrar scanlists_cmd("scanlists", "scanlists [--json] FILE", ScanLists);

}  // namespace
}  // namespace varnholt::cli
