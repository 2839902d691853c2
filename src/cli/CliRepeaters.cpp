// repeaters import | download | list | add: the repeater database from a terminal, with the same
// cache file in the same data folder as the desktop program.
#include <cstdio>
#include <filesystem>

#include "cli/CliDatabase.h"
#include "cli/CliSupport.h"
#include "codeplug/Encodings.h"
#include "databases/HttpDownload.h"
#include "databases/RepeaterBrowser.h"
#include "databases/RepeaterChannels.h"
#include "databases/RepeaterDownload.h"
#include "support/AtomicFile.h"
#include "workspace/CodeplugFile.h"

namespace varnholt::cli {
namespace {

// Shared usage text for all four subcommands. It is passed to UsageError on every parse or
// argument-count mistake and is registered with the command at the bottom of the file.
const char* const kUsage =
    "repeaters import FILE [--debug] | download [--http] [--url URL]... [--ca-file PEM] | list [--country C] "
    "[--near LAT,LON|LOCATOR] [--search TEXT] [--json] | add IN OUT ID... [--zone NAME] [--contact NAME] [--group-list "
    "NAME]  [--data-dir DIR]";

// Holds everything parsed from the command line. words keeps the positional arguments, and
// words[0] is the subcommand. A string flag left empty counts as not given. Flags are accepted
// whatever the subcommand, and each subcommand reads only the ones it uses.
struct Options {
  std::vector<std::string> words;
  std::string data_dir, country, near, search, zone, contact, group_list, ca_file;
  std::vector<std::string> urls;
  bool debug = false, http = false;
};

// Walks the arguments once, and a flag that takes a value consumes the next argument. It returns
// false in these cases: a value flag comes last; --zone, --contact or --group-list gets an empty
// value; a third --url appears; or an unknown argument starts with "--". Example:
// ["list","--country","DE"] gives words={"list"} and country="DE".
bool Parse(const std::vector<std::string>& args, Options& o) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Checks that a next argument exists before advancing i past it, so a trailing flag fails
    // instead of reading beyond the end.
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) return false;
      into = args[++i];
      return true;
    };
    std::string url;
    if (a == "--data-dir") {
      if (!value(o.data_dir)) return false;
    } else if (a == "--country") {
      if (!value(o.country)) return false;
    } else if (a == "--near") {
      if (!value(o.near)) return false;
    } else if (a == "--search") {
      if (!value(o.search)) return false;
    } else if (a == "--zone") {
      if (!value(o.zone) || o.zone.empty()) return false;
    } else if (a == "--contact") {
      if (!value(o.contact) || o.contact.empty()) return false;
    } else if (a == "--group-list") {
      if (!value(o.group_list) || o.group_list.empty()) return false;
    } else if (a == "--ca-file") {
      if (!value(o.ca_file)) return false;
    } else if (a == "--url") {
      // At most two URLs are kept, matching the two repeater lists. A third --url makes the whole
      // parse fail.
      if (!value(url) || o.urls.size() == 2) return false;
      o.urls.push_back(url);
    } else if (a == "--debug") {
      o.debug = true;
    } else if (a == "--http") {
      o.http = true;
    } else if (a.rfind("--", 0) == 0) {
      return false;
    } else {
      // Anything that is not a flag, including a single-dash argument, becomes a positional word.
      o.words.push_back(a);
    }
  }
  return true;
}

std::string CachePath(const std::string& dir) {
  return (std::filesystem::path(dir) / kRepeaterCacheFileName).string();
}

// Reads the cache for a command that only looks (on the system clock).
bool LoadCache(Context& ctx, RepeaterCache& cache) {
  SystemClock clock;
  return LoadCacheForReading(ctx, cache, clock);
}

// Says what an update met; false when it failed.
bool Updated(Context& ctx, const CacheUpdateStatus& status) {
  // The notice is shown as a warning only when it differs from the error, so a failure is not
  // reported twice.
  if (!status.notice.empty() && status.notice != status.error) ctx.prompter.Warning(status.notice);
  if (status.ok) return true;
  ctx.prompter.Error(status.error);
  return false;
}

// Carries --debug and the preferred decimal sign. The caller sets the progress pointer when it
// wants progress.
RepeaterImportOptions ImportOptions(const Options& o) {
  RepeaterImportOptions opt;
  opt.debug = o.debug;
  // Numbers are read with the decimal sign the desktop program uses.
  opt.decimal_sign = PreferredDecimalSign();
  return opt;
}

// The create_directories error is discarded into ec, so a missing folder shows up only as a failed
// write. The success note goes to standard error, which keeps standard output for the result.
void WriteDebug(Context& ctx, const std::string& dir, const std::string& text) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::string path = (std::filesystem::path(dir) / kRepeaterDebugFileName).string();
  if (WriteFileAtomically(path, text) != WriteFileResult::Ok)
    ctx.prompter.Warning(WithWriteFailureReason("Could not write " + path));
  else
    std::fprintf(stderr, "parse notes written to %s\n", path.c_str());
}

// Prints one JSON line or one summary line. The total is passed in by the caller, taken from the
// cache update's entry count.
void PrintImport(Context& ctx, const RepeaterImportResult& r, size_t total) {
  if (ctx.json) {
    JsonObject o;
    o.Add("format", r.format).Add("imported", r.imported).Add("skipped", r.skipped).Add("added", r.added);
    o.Add("total", static_cast<long long>(total));
    std::printf("%s\n", o.str().c_str());
  } else {
    std::printf("%s, %d new repeaters, %zu in the database\n", ImportSummary(r).c_str(), r.added, total);
  }
}

// Expects exactly {"import", FILE}. The file is read with a size cap of kMaxDownloadBytes. The
// import then runs as a change applied to the cache, and the order of checks is: the cache update
// status, the debug notes, then the import's own return code.
int Import(Context& ctx, const Options& o, const std::string& dir) {
  if (o.words.size() != 2) return UsageError(kUsage);
  FileView file;
  if (file.Open(o.words[1], kMaxDownloadBytes) != ReadFileResult::Ok) {
    ctx.prompter.Error("Could not read the file " + o.words[1]);
    return kExitFailure;
  }
  RepeaterCache cache(CachePath(dir), kRepeaterDatabaseWhat);
  RepeaterImportOptions opt = ImportOptions(o);
  CacheProgress progress(ctx.progress, cache.what());
  opt.progress = &progress;
  RepeaterImportResult r;
  SystemClock clock;
  // The cache is read under its lock, so the import adds to whatever another run saved.
  const CacheUpdateStatus status = cache.Apply(ImportRepeaterTextChange(file.text(), opt, r), clock, &progress);
  ctx.progress.HideProgress();
  if (!Updated(ctx, status)) return kExitFailure;
  // The debug notes are written only after the cache update succeeded, and also when the import
  // later turns out to have taken nothing.
  if (o.debug) WriteDebug(ctx, dir, r.debug_text);
  // Return codes -3 and -4 come with their own message. Any other nonzero code gets the generic
  // empty-or-unreadable message below.
  if (r.rc == -3 || r.rc == -4) {
    ctx.prompter.Error(r.message);
    return kExitFailure;
  }
  if (r.rc != 0) {
    ctx.prompter.Error("The file is empty or its size cannot be read: " + o.words[1]);
    return kExitFailure;
  }
  // Counted in the database the import ran on, which is the cache as it is when nothing changed.
  if (r.imported == 0) {
    ctx.prompter.Error("No repeater was taken from " + o.words[1] + " (" + ImportSummary(r) +
                       "); the database is unchanged (" + std::to_string(status.entries) + " repeaters).");
    return kExitFailure;
  }
  PrintImport(ctx, r, status.entries);
  return kExitOk;
}

// Expects exactly {"download"}. The two default URLs come from the configured set, as the
// plain-HTTP pair with --http and the HTTPS pair otherwise. Both lists are fetched, the cache is
// changed only if at least one arrived, and then results are reported and the exit code chosen.
int Download(Context& ctx, const Options& o, const std::string& dir) {
  if (o.words.size() != 1) return UsageError(kUsage);
  const std::array<std::string, kUrlCount> configured = ConfiguredUrls();
  std::array<std::string, 2> urls = {configured[o.http ? kUrlHttpRepeater1 : kUrlHttpsRepeater1],
                                     configured[o.http ? kUrlHttpRepeater2 : kUrlHttpsRepeater2]};
  // URLs given with --url replace both defaults. With a single --url the second entry becomes an
  // empty string, e.g. --url A gives {A, ""}.
  if (!o.urls.empty()) urls = {o.urls[0], o.urls.size() > 1 ? o.urls[1] : std::string()};
  HttpRequest base;
  base.ca_file = o.ca_file;
  SystemClock clock;
  TerminalDownload observer(ctx.progress);
  RepeaterDownload d = FetchRepeaterLists(urls, base, clock, &observer);
  ctx.progress.HideProgress();
  RepeaterCache cache(CachePath(dir), kRepeaterDatabaseWhat);
  bool fetched = false;
  // fetched is true when any list's HTTP request succeeded. Only then is the cache updated;
  // otherwise it is just loaded so its size can be reported.
  for (const auto& l : d.lists) fetched |= l.http.ok();
  size_t total = 0;
  if (fetched) {
    CacheProgress progress(ctx.progress, cache.what());
    const CacheUpdateStatus status = cache.Apply(ImportRepeaterListsChange(d, ImportOptions(o)), clock, &progress);
    ctx.progress.HideProgress();
    if (!Updated(ctx, status)) return kExitFailure;
    total = status.entries;
  } else if (!LoadCache(ctx, cache)) {
    return kExitFailure;
  } else {
    total = cache.database().size();
  }
  std::string error;
  // The downloaded lists are kept in the data folder only when at least one arrived. A failure to
  // keep them fails the command.
  if (d.any_ok() && !KeepRepeaterLists(d, dir, error)) {
    ctx.prompter.Error(error);
    return kExitFailure;
  }
  if (o.debug) {
    std::string notes;
    // Notes from each list are joined in list order into one debug file.
    for (const auto& l : d.lists) notes += l.report.debug_text;
    WriteDebug(ctx, dir, notes);
  }
  // Each list that failed is said once, on standard error; the result goes to standard output.
  for (const auto& l : d.lists)
    if (!l.skipped && !l.ok()) ctx.prompter.Error(RepeaterListMessage(l));
  if (ctx.json) {
    std::vector<std::string> rows;
    // Skipped lists are left out of the JSON. An "error" field appears only for a list whose HTTP
    // request failed.
    for (const auto& l : d.lists) {
      if (l.skipped) continue;
      JsonObject r;
      r.Add("url", l.url).Add("ok", l.ok()).Add("imported", l.report.imported).Add("skipped", l.report.skipped);
      r.Add("added", l.report.added);
      if (!l.http.ok()) r.Add("error", l.http.message);
      rows.push_back(r.str());
    }
    JsonObject o2;
    o2.AddRaw("lists", JsonArray(rows)).Add("total", static_cast<long long>(total));
    std::printf("%s\n", o2.str().c_str());
  } else {
    for (const auto& l : d.lists)
      if (l.ok()) std::printf("%s\n", RepeaterListMessage(l).c_str());
    std::printf("%zu repeaters in the database\n", total);
  }
  // Every configured list has to arrive for the command to succeed.
  for (const auto& l : d.lists)
    if (!l.skipped && !l.ok()) return kExitFailure;
  // Reached when no unskipped list failed. If every list was skipped, any_ok() is false and the
  // command still fails.
  return d.any_ok() ? kExitOk : kExitFailure;
}

// Six decimals, written raw into JSON so the value stays a number.
std::string Coordinate(double v) {
  return FormatDecimal(v, 6);
}

// Expects exactly {"list"}. The --near value is parsed with '.' as the decimal sign, and a bad
// value exits with the usage code before the cache is touched. The browser view applies the
// country and search filters and the position, and it sorts by distance only when a position was
// given.
int List(Context& ctx, const Options& o, const std::string& dir) {
  if (o.words.size() != 1) return UsageError(kUsage);
  std::optional<GeoPosition> near;
  if (!o.near.empty()) {
    near = ParsePosition(o.near, '.');
    if (!near) {
      std::fprintf(stderr, "varnholt-cli: --near takes LAT,LON or a Maidenhead locator, not '%s'\n", o.near.c_str());
      return kExitUsage;
    }
  }
  RepeaterCache cache(CachePath(dir), kRepeaterDatabaseWhat);
  if (!LoadCache(ctx, cache)) return kExitFailure;
  const RepeaterDatabase& db = cache.database();
  RepeaterBrowser view(db);
  view.SetCountryFilter(o.country);
  view.SetSearchText(o.search);
  view.SetDecimalSign(PreferredDecimalSign());
  view.SetPosition(near);
  if (near) view.SetSort(kRepeaterTagDistance, false);
  view.Refresh();
  std::vector<std::string> rows;
  if (!ctx.json)
    std::printf("%-8s  %-10s  %-10s  %-8s  %-10s  %2s  %8s  %-20s  %s\n", "DMR ID", "Callsign", "Tx MHz", "Offset",
                "Rx MHz", "CC", "km", "City", "Country");
  for (int r = 0; r < view.rows(); ++r) {
    // PositionOf maps a row of the filtered, sorted view back to an index in the database.
    const auto& e = db[static_cast<size_t>(view.PositionOf(r))];
    if (ctx.json) {
      JsonObject j;
      j.Add("id", static_cast<long long>(e.id)).Add("callsign", EntryText(e.callsign));
      j.Add("frequency_hz", static_cast<long long>(e.frequency)).Add("offset_hz", static_cast<long long>(e.offset));
      j.Add("colour_code", e.colour_code).Add("time_slot", EntryText(e.time_slot));
      j.Add("city", EntryText(e.city)).Add("state", EntryText(e.state)).Add("country", EntryText(e.country));
      j.Add("trustee", EntryText(e.trustee)).Add("network", EntryText(e.network));
      if (HasCoordinates(e))
        j.AddRaw("latitude", Coordinate(e.latitude)).AddRaw("longitude", Coordinate(e.longitude));
      else
        j.AddNull("latitude").AddNull("longitude");
      std::string km = view.CellText(r, kRepeaterTagDistance, '.');
      // An empty distance cell, as when no position was given, becomes JSON null rather than an
      // empty string.
      if (km.empty())
        j.AddNull("distance_km");
      else
        j.AddRaw("distance_km", km);
      rows.push_back(j.str());
    } else {
      std::printf("%-8d  %-10s  %-10s  %-8s  %-10s  %2d  %8s  %-20s  %s\n", e.id,
                  std::string(EntryText(e.callsign)).c_str(), view.CellText(r, kRepeaterTagTx, '.').c_str(),
                  view.CellText(r, kRepeaterTagOffset, '.').c_str(), view.CellText(r, kRepeaterTagRx, '.').c_str(),
                  e.colour_code, view.CellText(r, kRepeaterTagDistance, '.').c_str(),
                  std::string(EntryText(e.city)).c_str(), std::string(EntryText(e.country)).c_str());
    }
  }
  if (ctx.json)
    std::printf("%s\n", JsonArray(rows).c_str());
  else
    std::printf("%d of %zu repeaters\n", view.rows(), db.size());
  return kExitOk;
}

// Expects {"add", IN, OUT, ID...}, so at least one ID is needed. Every ID must parse and lie in
// 1..kMaxRepeaterId, and any bad ID ends the command before the cache or the codeplug is opened.
int Add(Context& ctx, const Options& o, const std::string& dir) {
  if (o.words.size() < 4) return UsageError(kUsage);
  std::vector<int32_t> ids;
  for (size_t i = 3; i < o.words.size(); ++i) {
    auto id = ParseIntegerSaturated(o.words[i]);
    if (!id || *id < 1 || *id > kMaxRepeaterId) {
      std::fprintf(stderr, "varnholt-cli: '%s' is not a repeater ID\n", o.words[i].c_str());
      return kExitUsage;
    }
    ids.push_back(static_cast<int32_t>(*id));
  }
  RepeaterCache cache(CachePath(dir), kRepeaterDatabaseWhat);
  if (!LoadCache(ctx, cache)) return kExitFailure;
  const RepeaterDatabase& db = cache.database();
  if (!OpenForCommand(ctx, o.words[1])) return kExitFailure;
  // All edits go to slot 0 of the workspace.
  Codeplug& slot = ctx.workspace.slot_list[0];
  NewChannelOptions options;
  options.zone_name = Utf8ToUtf16(o.zone);
  // The assignment stores the looked-up contact number in options.contact. An empty or zero result
  // means no contact has that name, and the command stops before any channel is added.
  if (!o.contact.empty() && !(options.contact = ContactNumberNamed(slot, Utf8ToUtf16(o.contact)))) {
    ctx.prompter.Error("No contact is named \"" + o.contact + "\" in " + o.words[1] + ".");
    return kExitFailure;
  }
  // Same lookup as for the contact, for the receive group list.
  if (!o.group_list.empty() && !(options.group_list = GroupListNumberNamed(slot, Utf8ToUtf16(o.group_list)))) {
    ctx.prompter.Error("No receive group list is named \"" + o.group_list + "\" in " + o.words[1] + ".");
    return kExitFailure;
  }
  AddRepeatersResult r = AddRepeatersToChannels(slot, db, ids, options);
  // Return codes -1 and -3 are fatal. Running out of channel space only warns, and the channels
  // that fit are still kept.
  if (r.rc == -1) {
    ctx.prompter.Error(kNoCodeplugForChannels);
    return kExitFailure;
  }
  if (r.rc == -3) {
    ctx.prompter.Error(kNoZoneSpace);
    return kExitFailure;
  }
  if (r.out_of_space) ctx.prompter.Warning(kNoChannelSpace);
  // When no channel was added, the report is shown as an error and OUT is not written.
  if (r.channels_added == 0) {
    ctx.prompter.Error(AddRepeatersReport(r));
    return kExitFailure;
  }
  // Saves slot 0 to OUT. The report then goes to the stream ReportStream picks for OUT.
  if (SaveCodeplug(ctx.workspace, 0, o.words[2], ctx.ui()) < 0) return kExitFailure;
  if (ctx.json) {
    JsonObject j;
    j.Add("channels_added", r.channels_added).Add("skipped_frequency", r.skipped_frequency);
    j.Add("skipped_unknown", r.skipped_unknown).Add("out_of_space", r.out_of_space);
    j.AddRaw("channels", JsonIntArray(r.new_channels)).Add("zone", r.zone).Add("zone_members", r.zone_members);
    std::fprintf(ReportStream(o.words[2]), "%s\n", j.str().c_str());
  } else {
    std::fprintf(ReportStream(o.words[2]), "%s\n", AddRepeatersReport(r).c_str());
  }
  return kExitOk;
}

// Parses first and fails with usage on a bad flag or no words at all. The data folder is resolved
// from --data-dir, and an unknown subcommand also gets the usage text.
int Repeaters(Context& ctx, const std::vector<std::string>& args) {
  Options o;
  if (!Parse(args, o) || o.words.empty()) return UsageError(kUsage);
  const std::string dir = DataDirectory(o.data_dir);
  const std::string& sub = o.words[0];
  if (sub == "import") return Import(ctx, o, dir);
  if (sub == "download") return Download(ctx, o, dir);
  if (sub == "list") return List(ctx, o, dir);
  if (sub == "add") return Add(ctx, o, dir);
  return UsageError(kUsage);
}

// A namespace-scope object, so the command is registered when static objects are constructed.
const Registrar kRepeaters("repeaters", kUsage, Repeaters);

}  // namespace
}  // namespace varnholt::cli
