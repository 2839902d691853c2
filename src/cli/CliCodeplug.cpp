// info, new, resave: codeplug files from the terminal.
#include <cstdio>

#include "cli/CliSupport.h"
#include "codeplug/BasicInfo.h"
#include "codeplug/Encodings.h"

namespace varnholt::cli {
namespace {

int CountNamed(const Codeplug& s, size_t block, int count, size_t record_size, size_t name_offset) {
  if (!block || block + static_cast<size_t>(count) * record_size > s.image.size()) return 0;
  return CountUsedRecords(s.image.data() + block, count, record_size, name_offset);
}

int Info(Context& ctx, const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError("info [--json] FILE");
  if (!OpenForCommand(ctx, args[0])) return kExitFailure;
  const Codeplug& s = ctx.workspace.slot_list[0];
  int band_a = s.image[kBasicInfoOffset + 1];
  int band_b = s.image[kBasicInfoOffset + 2];
  int channels = CountNamed(s, s.channels, s.channel_count, 64, 32);
  int contacts = CountNamed(s, s.contacts, s.contact_count, 36, 4);
  int zones = CountNamed(s, s.zones, s.zone_count, 64, 0);
  int scan_lists = CountNamed(s, s.scan_lists, s.scan_list_count, 104, 0);
  int rx_groups = CountNamed(s, s.rx_groups, s.rx_group_count, 96, 0);
  bool valid = ValidateCodeplugImage(s.image.data(), static_cast<long long>(s.image.size())) == 0;
  bool has_band_b = IsUvClass(s.model) && BandLimits(static_cast<uint8_t>(band_b)).has_value();
  if (ctx.json) {
    JsonObject o;
    o.Add("model_code", s.model).Add("model_name", ModelShortName(s.model));
    o.Add("model_string", ReadModelString(s.image.data(), s.image.size()));
    o.Add("size", static_cast<long long>(s.image.size())).Add("valid", valid);
    o.Add("band_a", band_a);
    if (has_band_b)
      o.Add("band_b", band_b);
    else
      o.AddNull("band_b");
    o.Add("channels", channels).Add("contacts", contacts).Add("zones", zones);
    o.Add("scan_lists", scan_lists).Add("rx_groups", rx_groups);
    std::printf("%s\n", o.str().c_str());
    return kExitOk;
  }
  std::printf("model:       %d %s (\"%s\")\n", s.model, ModelShortName(s.model).c_str(),
              ReadModelString(s.image.data(), s.image.size()).c_str());
  std::printf("size:        %zu bytes\n", s.image.size());
  std::printf("valid:       %s\n", valid ? "yes" : "no");
  std::printf("band A:      %d %s\n", band_a, BandCaption(band_a).c_str());
  if (has_band_b)
    std::printf("band B:      %d %s\n", band_b, BandCaption(band_b).c_str());
  else
    std::printf("band B:      none\n");
  std::printf("channels:    %d of %d\n", channels, s.channel_count);
  std::printf("contacts:    %d of %d\n", contacts, s.contact_count);
  std::printf("zones:       %d of %d\n", zones, s.zone_count);
  std::printf("scan lists:  %d of %d\n", scan_lists, s.scan_list_count);
  std::printf("rx groups:   %d of %d\n", rx_groups, s.rx_group_count);
  return kExitOk;
}

int ModelFromPickerName(const std::string& name) {
  std::string upper = ToUpperAscii(name);
  for (int model = kMD380; model <= kDM1701; ++model)
    if (upper == NewModelName(model)) return model;
  return kNoModel;
}

int New(Context& ctx, const std::vector<std::string>& args) {
  static const char* kUsage =
      "new MODEL OUT [--band 136-174|350-400|400-480|450-520]   (MODEL: MD380 MD390 MD-UV380 MD-UV390 MD9600 "
      "MD2017 DM1701; --band only for the single-band MD380 and MD390)";
  std::vector<std::string> words;
  int band = -1;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string value;
    if (a == "--band" && i + 1 < args.size())
      value = args[++i];
    else if (a.rfind("--band=", 0) == 0)
      value = a.substr(7);
    else if (a.rfind("--", 0) == 0)
      return UsageError(kUsage);
    else {
      words.push_back(a);
      continue;
    }
    band = BandCodeFromRange(value);
    if (band < 0) return UsageError(kUsage);
  }
  if (words.size() != 2) return UsageError(kUsage);
  int model = ModelFromPickerName(words[0]);
  if (model == kNoModel) {
    ctx.prompter.Error("Unknown radio type.");
    return kExitFailure;
  }
  // The dual-band radios keep both bands of their template.
  if (band >= 0 && model != kMD380 && model != kMD390) return UsageError(kUsage);
  ctx.workspace.selected_slot = 0;
  if (NewCodeplug(ctx.workspace, model, ctx.ui(), band) < 0) return kExitFailure;
  if (SaveCodeplug(ctx.workspace, 0, words[1], ctx.ui()) < 0) return kExitFailure;
  return kExitOk;
}

int Resave(Context& ctx, const std::vector<std::string>& args) {
  if (args.size() != 2) return UsageError("resave IN OUT");
  if (!OpenForCommand(ctx, args[0])) return kExitFailure;
  if (SaveCodeplug(ctx.workspace, 0, args[1], ctx.ui()) < 0) return kExitFailure;
  return kExitOk;
}

Registrar info_cmd("info", "info [--json] FILE", Info);
Registrar new_cmd("new", "new MODEL OUT [--band 136-174|350-400|400-480|450-520]", New);
Registrar resave_cmd("resave", "resave IN OUT", Resave);

}  // namespace
}  // namespace varnholt::cli
