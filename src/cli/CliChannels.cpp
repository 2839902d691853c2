// channels: the channels in use of a codeplug, read through the channel field table.
#include <cstdio>

#include "cli/CliSupport.h"
#include "codeplug/ChannelBlock.h"
#include "codeplug/Encodings.h"

namespace varnholt::cli {
namespace {

namespace cf = channel_fields;

// Frequency as the page shows it, "." as decimal sign; erased fields show question marks.
std::string Freq(const uint8_t* r, const FieldDef& f) {
  return FormatFrequency(r + f.offset, '.');
}

int Channels(Context& ctx, const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError("channels [--json] FILE");
  if (!OpenForCommand(ctx, args[0])) return kExitFailure;
  const c_codeplug& s = ctx.common.slot_list[0];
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

Registrar channels_cmd("channels", "channels [--json] FILE", Channels);

}  // namespace
}  // namespace varnholt::cli
