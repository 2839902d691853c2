// check: what the radio would trip over in a codeplug file, one finding a line.
#include <cstdio>

#include "cli/CliSupport.h"
#include "codeplug/CodeplugCheck.h"

namespace varnholt::cli {
namespace {

int Check(Context& ctx, const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError("check [--json] FILE");
  if (!OpenForCommand(ctx, args[0])) return kExitFailure;
  std::vector<CheckFinding> findings = CheckCodeplug(ctx.workspace.slot_list[0]);
  if (ctx.json) {
    std::vector<std::string> items;
    for (const CheckFinding& f : findings) {
      JsonObject o;
      o.Add("severity", SeverityName(f.severity)).Add("page", f.page);
      if (f.record >= 0)
        o.Add("record", f.record + 1);
      else
        o.AddNull("record");
      o.Add("text", f.text);
      items.push_back(o.str());
    }
    std::printf("%s\n", JsonArray(items).c_str());
  } else {
    for (const CheckFinding& f : findings) std::printf("%s\n", FormatFinding(f).c_str());
  }
  return HasErrors(findings) ? kExitFailure : kExitOk;
}

Registrar check_cmd("check", "check [--json] FILE", Check);

}  // namespace
}  // namespace varnholt::cli
