// channels: the channels in use of a codeplug, read through the channel field table.
#include <cstdio>

#include "cli/CliSupport.h"
#include "codeplug/ChannelBlock.h"
#include "codeplug/Encodings.h"
#include "formats/ChannelCsv.h"

namespace varnholt::cli {
namespace {

namespace cf = channel_fields;

// Frequency as the page shows it, "." as decimal sign; erased fields show question marks.
std::string Freq(const uint8_t* r, const FieldDef& f) {
  return FormatFrequency(r + f.offset, '.');
}

constexpr const char* kUsage =
    "channels [--json] FILE\n"
    "  channels [--json] export IN OUT.csv\n"
    "  channels [--json] import IN FILE.csv OUT   (the channel CSV or a CHIRP CSV export)";

int Export(Context& ctx, const std::vector<std::string>& args) {
  if (OutputIsInput(ctx, args[2], {args[1]})) return kExitFailure;
  if (!OpenForCommand(ctx, args[1])) return kExitFailure;
  int n = ExportChannels(ctx.workspace.slot_list[0], args[2], &ctx.prompter);
  if (n < 1) {
    ctx.prompter.Error(ChannelExportMessage(n, args[2]));
    return kExitFailure;
  }
  std::FILE* report = ReportStream(args[2]);
  if (ctx.json)
    std::fprintf(report, "%s\n", JsonObject().Add("written", n).Add("file", args[2]).str().c_str());
  else
    std::fprintf(report, "wrote %d channels to %s\n", n, args[2].c_str());
  return kExitOk;
}

int Import(Context& ctx, const std::vector<std::string>& args) {
  // Importing into the codeplug it came from is the job; writing over the list read is not.
  if (OutputIsInput(ctx, args[3], {args[2]})) return kExitFailure;
  if (!OpenForCommand(ctx, args[1])) return kExitFailure;
  ImportCounts counts;
  int n = ImportChannels(ctx.workspace.slot_list[0], args[2], &ctx.prompter, &counts);
  if (n < 1) {
    ctx.prompter.Error(ChannelImportMessage(n, counts, args[2]));
    return kExitFailure;
  }
  if (SaveCodeplug(ctx.workspace, 0, args[3], ctx.ui()) < 0) return kExitFailure;
  if (ctx.json) {
    JsonObject o;
    o.Add("imported", n).Add("replaced", counts.replaced).Add("appended", counts.appended);
    o.Add("skipped", counts.skipped).Add("format", counts.chirp ? "chirp" : "channels").Add("file", args[3]);
    o.Add("references_cleared", counts.references_cleared);
    AddImportDetails(o, counts);
    std::fprintf(ReportStream(args[3]), "%s\n", o.str().c_str());
  } else {
    std::string cleared;
    if (counts.references_cleared > 0)
      cleared = ", " + std::to_string(counts.references_cleared) + " references to records not in use cleared";
    std::fprintf(ReportStream(args[3]),
                 "imported %d channels%s: %d replaced, %d appended, %d lines skipped%s; wrote %s\n", n,
                 counts.chirp ? " from a CHIRP list" : "", counts.replaced, counts.appended, counts.skipped,
                 cleared.c_str(), args[3].c_str());
    PrintImportDetails(ReportStream(args[3]), counts);
  }
  return kExitOk;
}

int Channels(Context& ctx, const std::vector<std::string>& args) {
  if (!args.empty() && args[0] == "export") return args.size() == 3 ? Export(ctx, args) : UsageError(kUsage);
  if (!args.empty() && args[0] == "import") return args.size() == 4 ? Import(ctx, args) : UsageError(kUsage);
  if (args.size() != 1) return UsageError(kUsage);
  if (!OpenForCommand(ctx, args[0])) return kExitFailure;
  const Codeplug& s = ctx.workspace.slot_list[0];
  const int used = ChannelUsedCount(s);
  if (!ctx.json)
    std::printf("%5s  %-16s  %-8s  %-9s  %-9s  %2s  %2s  %7s  %4s  %5s  %5s  %-11s  %-11s\n", "No.", "Name", "Mode",
                "Rx", "Tx", "CC", "TS", "Contact", "Scan", "RxGrp", "Emerg", "Rx tone", "Tx tone");
  for (int i = 0; i < used; ++i) {
    const uint8_t* r = ChannelRecord(s, i);
    std::string name = Utf16ToUtf8(ChannelName(s, i));
    uint32_t mode = ReadField(r, cf::kMode);
    std::string rx_tone = ToneText(static_cast<uint16_t>(ReadField(r, cf::kRxTone)));
    std::string tx_tone = ToneText(static_cast<uint16_t>(ReadField(r, cf::kTxTone)));
    if (ctx.json) {
      JsonObject o;
      o.Add("number", i + 1).Add("name", name).Add("mode", static_cast<int>(mode));
      o.Add("rx", Freq(r, cf::kRxFreq)).Add("tx", Freq(r, cf::kTxFreq));
      o.Add("colour_code", static_cast<int>(ReadField(r, cf::kColourCode)));
      o.Add("slot", static_cast<int>(ReadField(r, cf::kTimeSlot)));
      o.Add("contact", static_cast<int>(ReadField(r, cf::kContact)));
      o.Add("scan_list", static_cast<int>(ReadField(r, cf::kScanList)));
      o.Add("rx_group", static_cast<int>(ReadField(r, cf::kRxGroup)));
      o.Add("emergency_system", static_cast<int>(ReadField(r, cf::kEmergencySystem)));
      o.Add("rx_tone", rx_tone).Add("tx_tone", tx_tone);
      // Rows are printed as they are made: 1500 of them would otherwise be joined in memory.
      std::fputs(i ? ",\n " : "[", stdout);
      std::fputs(o.str().c_str(), stdout);
    } else {
      std::printf("%5d  %-16s  %-8s  %-9s  %-9s  %2u  %2u  %7u  %4u  %5u  %5u  %-11s  %-11s\n", i + 1, name.c_str(),
                  ChannelModeText(mode).c_str(), Freq(r, cf::kRxFreq).c_str(), Freq(r, cf::kTxFreq).c_str(),
                  ReadField(r, cf::kColourCode), ReadField(r, cf::kTimeSlot), ReadField(r, cf::kContact),
                  ReadField(r, cf::kScanList), ReadField(r, cf::kRxGroup), ReadField(r, cf::kEmergencySystem),
                  rx_tone.c_str(), tx_tone.c_str());
    }
  }
  if (ctx.json)
    std::fputs(used ? "]\n" : "[]\n", stdout);
  else
    std::printf("%d of %d channels in use\n", used, s.channel_count);
  return kExitOk;
}

Registrar channels_cmd("channels", kUsage, Channels);

}  // namespace
}  // namespace varnholt::cli
