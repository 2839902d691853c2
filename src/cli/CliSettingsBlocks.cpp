// messages, dtmf, gps, vfo: the radio-wide blocks by their field tables; export-text: the
// codeplug text export.
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "cli/CliSupport.h"
#include "codeplug/DtmfBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/GpsBlock.h"
#include "codeplug/TextMessageBlock.h"
#include "codeplug/VfoBlock.h"
#include "formats/TextExport.h"

namespace varnholt::cli {
namespace {

void PrintJsonArray(const std::vector<std::string>& items) {
  std::printf("%s\n", JsonArray(items).c_str());
}

// Every field of a table as "key": value.
void AddFields(JsonObject& o, const uint8_t* record, std::span<const FieldDef> table) {
  // Each field is read from the record with its table definition and written as an integer under
  // the field's name.
  for (const FieldDef& f : table) o.Add(f.name, static_cast<long long>(ReadField(record, f)));
}

// Messages are numbered from 1 up to the used count. Text output prints them as it goes, while
// JSON collects them into one array.
int Messages(Context& ctx, const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError("messages [--json] FILE");
  if (!OpenForCommand(ctx, args[0])) return kExitFailure;
  const Codeplug& s = ctx.workspace.slot_list[0];
  const int n = TextMessageUsedCount(s);
  std::vector<std::string> items;
  for (int i = 1; i <= n; ++i) {
    std::string text = Utf16ToUtf8(ReadTextMessage(s, i));
    if (ctx.json)
      items.push_back(JsonObject().Add("number", i).Add("text", text).str());
    else
      std::printf("%3d  %s\n", i, text.c_str());
  }
  if (ctx.json) PrintJsonArray(items);
  return kExitOk;
}

// Covers three groups of records, and each record is skipped when its accessor returns null. The
// JSON for every record is built whatever the output mode, but printed only at the end in JSON
// mode.
int Dtmf(Context& ctx, const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError("dtmf [--json] FILE");
  if (!OpenForCommand(ctx, args[0])) return kExitFailure;
  const Codeplug& s = ctx.workspace.slot_list[0];
  namespace ds = dtmf_system_fields;
  namespace dd = dtmf_decode_fields;
  // Encode records have their digits read through this definition, named "message".
  static constexpr DigitStringDef kMessage{"message", 0};
  std::vector<std::string> systems, encode, decode;
  for (int i = 0; i < kDtmfSystemCount; ++i) {
    const uint8_t* r = DtmfSystemRecord(s, i);
    if (!r) continue;
    JsonObject o;
    o.Add("number", i + 1);
    AddFields(o, r, kDtmfSystemFields);
    o.Add(ds::kKeyUpEncode.name, ReadDigitString(r, ds::kKeyUpEncode));
    o.Add(ds::kKeyDownEncode.name, ReadDigitString(r, ds::kKeyDownEncode));
    systems.push_back(o.str());
    if (!ctx.json)
      std::printf(
          "system %d: side tone %s, PTT ID %s, group code %s, next sequence %s, auto reset %s, key up \"%s\", "
          "key down \"%s\"\n          1st digit delay %s, 1st digit %s, duration %s, interval %s, *# %s, D key %s\n",
          i + 1, ReadField(r, ds::kSideTone) ? "Yes" : "No", PttIdText(ReadField(r, ds::kPttId)).c_str(),
          GroupCodeText(ReadField(r, ds::kGroupCode)).c_str(),
          NextSequenceText(ReadField(r, ds::kNextSequence)).c_str(),
          AutoResetText(ReadField(r, ds::kAutoReset)).c_str(), ReadDigitString(r, ds::kKeyUpEncode).c_str(),
          ReadDigitString(r, ds::kKeyDownEncode).c_str(), DtmfTimeText(ReadField(r, ds::kFirstDigitDelay), 10).c_str(),
          DtmfTimeText(ReadField(r, ds::kFirstDigitTime), 3).c_str(),
          DtmfTimeText(ReadField(r, ds::kDigitDuration), 3).c_str(),
          DtmfTimeText(ReadField(r, ds::kDigitInterval), 3).c_str(),
          DtmfTimeText(ReadField(r, ds::kStarHashTime), 0).c_str(), DKeyText(ReadField(r, ds::kDKey)).c_str());
  }
  for (int i = 0; i < kDtmfEncodeCount; ++i) {
    const uint8_t* r = DtmfEncodeRecord(s, i);
    if (!r) continue;
    std::string digits = ReadDigitString(r, kMessage);
    encode.push_back(JsonObject().Add("number", i + 1).Add("message", digits).str());
    // In text output, encode entries with no digits are left out. The JSON still lists them with
    // an empty message.
    if (!ctx.json && !digits.empty()) std::printf("encode %2d: %s\n", i + 1, digits.c_str());
  }
  for (int i = 0; i < kDtmfDecodeCount; ++i) {
    const uint8_t* r = DtmfDecodeRecord(s, i);
    if (!r) continue;
    JsonObject o;
    o.Add("number", i + 1).Add(dd::kDtmfId.name, ReadDigitString(r, dd::kDtmfId));
    AddFields(o, r, kDtmfDecodeFields);
    decode.push_back(o.str());
    if (!ctx.json)
      std::printf("decode %d: ID \"%s\", %s, %s, ack %s, ack delay %s, revert %s\n", i + 1,
                  ReadDigitString(r, dd::kDtmfId).c_str(), ResponseTypeText(ReadField(r, dd::kResponseType)).c_str(),
                  DecodeTypeText(ReadField(r, dd::kDecodeType)).c_str(), AckText(ReadField(r, dd::kAck)).c_str(),
                  AckDelayText(ReadField(r, dd::kAckDelay)).c_str(),
                  DtmfRevertChannelText(s, ReadField(r, dd::kRevertChannel)).c_str());
  }
  // One object holding the three arrays: systems, encode and decode.
  if (ctx.json)
    std::printf("%s\n", JsonObject()
                            .AddRaw("systems", JsonArray(systems))
                            .AddRaw("encode", JsonArray(encode))
                            .AddRaw("decode", JsonArray(decode))
                            .str()
                            .c_str());
  return kExitOk;
}

// Entries whose accessor returns null are skipped. Text output shows the revert channel, the
// report interval and the destination contact on one line.
int Gps(Context& ctx, const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError("gps [--json] FILE");
  if (!OpenForCommand(ctx, args[0])) return kExitFailure;
  const Codeplug& s = ctx.workspace.slot_list[0];
  namespace gf = gps_fields;
  std::vector<std::string> items;
  for (int i = 0; i < kGpsEntryCount; ++i) {
    const uint8_t* e = GpsEntry(s, i);
    if (!e) continue;
    if (ctx.json) {
      JsonObject o;
      o.Add("number", i + 1);
      AddFields(o, e, kGpsFields);
      items.push_back(o.str());
    } else {
      std::printf("%2d  %-20s  %-10s  %s\n", i + 1, GpsRevertChannelText(s, ReadField(e, gf::kRevertChannel)).c_str(),
                  GpsIntervalText(ReadField(e, gf::kReportInterval)).c_str(),
                  GpsContactText(s, ReadField(e, gf::kDestinationContact)).c_str());
    }
  }
  if (ctx.json) PrintJsonArray(items);
  return kExitOk;
}

int Vfo(Context& ctx, const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError("vfo [--json] FILE");
  if (!OpenForCommand(ctx, args[0])) return kExitFailure;
  const Codeplug& s = ctx.workspace.slot_list[0];
  namespace cf = channel_fields;
  std::vector<std::string> items;
  // Records are labelled by position: the first is "A" and every later one "B".
  for (int i = 0; i < s.vfo_count; ++i) {
    const uint8_t* r = VfoRecord(s, i);
    if (!r) continue;
    const char* name = i == 0 ? "A" : "B";
    if (ctx.json) {
      JsonObject o;
      o.Add("vfo", name);
      for (const FieldDef& f : kVfoFields) {
        // RX and TX frequency fields are recognised by their offset and printed as frequency text.
        // Every other field is printed as a raw integer.
        if (f.offset != cf::kRxFreq.offset && f.offset != cf::kTxFreq.offset)
          o.Add(f.name, static_cast<long long>(ReadField(r, f)));
        else
          o.Add(f.name, VfoFrequencyText(r, f.offset == cf::kTxFreq.offset, '.'));
      }
      items.push_back(o.str());
    } else {
      std::printf("VFO %s\n", name);
      for (const FieldDef& f : kVfoFields) {
        if (f.offset == cf::kRxFreq.offset || f.offset == cf::kTxFreq.offset)
          std::printf("  %-24s %s\n", std::string(f.name).c_str(),
                      VfoFrequencyText(r, f.offset == cf::kTxFreq.offset, '.').c_str());
        else
          std::printf("  %-24s %u\n", std::string(f.name).c_str(), ReadField(r, f));
      }
    }
  }
  if (ctx.json)
    PrintJsonArray(items);
  else if (s.vfo_count == 0)
    std::printf("This codeplug has no VFO records.\n");
  return kExitOk;
}

int ExportText(Context& ctx, const std::vector<std::string>& args) {
  if (args.size() != 2) return UsageError("export-text IN OUT.ini");
  // Refuses to write over the input file, and this is checked before the codeplug is opened.
  if (OutputIsInput(ctx, args[1], {args[0]})) return kExitFailure;
  if (!OpenForCommand(ctx, args[0])) return kExitFailure;
  // Exits OK only when the text save returns 0.
  return SaveCodeplugText(ctx.workspace, 0, args[1], ctx.ui()) == 0 ? kExitOk : kExitFailure;
}

// Each command's usage text is registered alongside its handler.
Registrar messages_cmd("messages", "messages [--json] FILE", Messages);
Registrar dtmf_cmd("dtmf", "dtmf [--json] FILE", Dtmf);
Registrar gps_cmd("gps", "gps [--json] FILE", Gps);
Registrar vfo_cmd("vfo", "vfo [--json] FILE", Vfo);
Registrar export_text_cmd("export-text", "export-text IN OUT.ini", ExportText);

}  // namespace
}  // namespace varnholt::cli
