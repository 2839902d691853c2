// db import | download | lastheard | info | lookup | image: the DMR ID database from a terminal,
// kept in the same data folder (and cache file) as the desktop program's.
#include "cli/CliDatabase.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unordered_set>

#include "codeplug/AtomicFile.h"
#include "databases/DatabaseText.h"
#include "databases/DmrIdStore.h"
#include "radio/UserDatabaseImage.h"
#include "radio/UserDatabaseJob.h"

namespace varnholt::cli {
namespace {

constexpr const char* kUsage =
    "db import FILE | download [--http] | lastheard | info | lookup ID|CALLSIGN | image OUT [--country C]..."
    "  [--data-dir DIR] [--url URL] [--ca-file PEM]";

struct DbOptions {
  std::vector<std::string> words;
  std::vector<std::string> countries;
  std::string data_dir;
  std::string url;
  std::string ca_file;
  bool http = false;
  uint64_t flash_size = 0x1000000;
};

bool ParseOptions(const std::vector<std::string>& args, DbOptions& o) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) return false;
      into = args[++i];
      return true;
    };
    if (a == "--http") {
      o.http = true;
    } else if (a == "--data-dir") {
      if (!value(o.data_dir)) return false;
    } else if (a == "--url") {
      if (!value(o.url)) return false;
    } else if (a == "--ca-file") {
      if (!value(o.ca_file)) return false;
    } else if (a == "--country") {
      std::string c;
      if (!value(c)) return false;
      o.countries.push_back(c);
    } else if (a.rfind("--", 0) == 0) {
      return false;
    } else {
      o.words.push_back(a);
    }
  }
  return true;
}

std::function<bool(const DmrIdEntry&)> CountryFilter(const std::vector<std::string>& countries) {
  if (countries.empty()) return {};
  auto wanted = std::make_shared<std::unordered_set<std::string>>();
  for (const auto& c : countries) wanted->insert(LowerUtf8(TrimView(c)));
  return [wanted](const DmrIdEntry& e) { return wanted->count(LowerUtf8(EntryText(e.country))) > 0; };
}

std::string EntryJson(const DmrIdEntry& e) {
  JsonObject o;
  o.Add("id", static_cast<long long>(e.id)).Add("callsign", EntryText(e.callsign)).Add("name", EntryText(e.name));
  o.Add("city", EntryText(e.city)).Add("state", EntryText(e.state)).Add("country", EntryText(e.country));
  if (e.last_heard_days >= 0)
    o.Add("last_heard_days", static_cast<long long>(e.last_heard_days));
  else
    o.AddNull("last_heard_days");
  return o.str();
}

int Report(Context& ctx, const ImportReport& r) {
  if (ctx.json) {
    JsonObject o;
    o.Add("format", DatabaseFormatName(r.format)).Add("imported", r.imported).Add("skipped", r.skipped);
    o.Add("added", r.added);
    std::printf("%s\n", o.str().c_str());
  } else {
    std::printf("%s (%s)\n", ImportSummary(r).c_str(), DatabaseFormatName(r.format));
  }
  return kExitOk;
}

int Commit(Context& ctx, DmrIdStore& store, DmrIdDatabase&& working) {
  std::string error;
  if (!store.Commit(std::move(working), error)) {
    ctx.prompter.Error(error);
    return kExitFailure;
  }
  return kExitOk;
}

int Download(Context& ctx, DmrIdStore& store, const DbOptions& o, DmrDownloadKind kind) {
  HttpRequest request;
  request.url = !o.url.empty()                       ? o.url
                : kind == DmrDownloadKind::LastHeard ? ctx.workspace.urls[kUrlHttpsLastHeard]
                : o.http                             ? ctx.workspace.urls[kUrlHttpDmrId]
                                                     : ctx.workspace.urls[kUrlHttpsDmrId];
  request.ca_file = o.ca_file;
  SystemClock clock;
  TerminalDownload observer(ctx.progress);
  DmrIdDatabase working = store.database();
  DmrDownload d = DownloadIntoDatabase(working, kind, request, clock, &observer, &ctx.progress);
  ctx.progress.HideProgress();
  if (!d.ok()) {
    ctx.prompter.Error(d.message());
    return kExitFailure;
  }
  std::string error;
  if (!store.KeepDownload(d, error)) {
    ctx.prompter.Error(error);
    return kExitFailure;
  }
  if (int rc = Commit(ctx, store, std::move(working)); rc != kExitOk) return rc;
  return Report(ctx, d.report);
}

int Db(Context& ctx, const std::vector<std::string>& args) {
  DbOptions o;
  if (!ParseOptions(args, o) || o.words.empty()) return UsageError(kUsage);
  const std::string& sub = o.words[0];
  const size_t wanted = (sub == "import" || sub == "lookup" || sub == "image") ? 2 : 1;
  const bool known =
      sub == "import" || sub == "download" || sub == "lastheard" || sub == "info" || sub == "lookup" || sub == "image";
  if (!known || o.words.size() != wanted) return UsageError(kUsage);
  if (!o.countries.empty() && sub != "image") return UsageError(kUsage);

  ctx.workspace.data_directory = DataDirectory(o.data_dir);
  DmrIdStore& store = DmrIdStoreOf(ctx.workspace);
  store.Load();

  if (sub == "import") {
    std::vector<uint8_t> bytes;
    if (ReadWholeFile(o.words[1], bytes, kMaxDownloadBytes) != ReadFileResult::Ok) {
      ctx.prompter.Error("Could not read " + o.words[1]);
      return kExitFailure;
    }
    DmrIdDatabase working = store.database();
    ImportReport r = working.ImportDatabaseText(
        kImportDetect, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &ctx.progress);
    ctx.progress.HideProgress();
    if (r.result != 0) {
      ctx.prompter.Error(r.message);
      return kExitFailure;
    }
    if (int rc = Commit(ctx, store, std::move(working)); rc != kExitOk) return rc;
    return Report(ctx, r);
  }
  if (sub == "download") return Download(ctx, store, o, DmrDownloadKind::Users);
  if (sub == "lastheard") return Download(ctx, store, o, DmrDownloadKind::LastHeard);
  const DmrIdDatabase& db = store.database();
  if (sub == "info") {
    size_t heard = 0;
    for (const auto& e : db.entries()) heard += e.last_heard_days >= 0;
    const size_t countries = db.Countries().size();
    if (ctx.json) {
      JsonObject j;
      j.Add("entries", static_cast<long long>(db.size())).Add("countries", static_cast<long long>(countries));
      j.Add("last_heard", static_cast<long long>(heard)).Add("cache", store.cache_path());
      std::printf("%s\n", j.str().c_str());
    } else {
      std::printf("entries\t%zu\ncountries\t%zu\nlast heard\t%zu\ncache\t%s\n", db.size(), countries, heard,
                  store.cache_path().c_str());
    }
    return kExitOk;
  }
  if (sub == "lookup") {
    const std::string& key = o.words[1];
    std::vector<const DmrIdEntry*> found;
    int64_t id = 0;
    if (ParseInteger(key, id)) {
      if (id >= 0 && id <= kLargestDmrId)
        if (const DmrIdEntry* e = db.Find(static_cast<int32_t>(id))) found.push_back(e);
    } else {
      const std::string upper = UpperUtf8(TrimView(key));
      for (const auto& e : db.entries())
        if (EntryText(e.callsign) == upper) found.push_back(&e);
    }
    if (found.empty()) {
      ctx.prompter.Error("No entry for " + key + " in the DMR ID database.");
      return kExitFailure;
    }
    if (ctx.json) {
      std::vector<std::string> items;
      for (const DmrIdEntry* e : found) items.push_back(EntryJson(*e));
      std::printf("%s\n", JsonArray(items).c_str());
    } else {
      for (const DmrIdEntry* e : found)
        std::printf("%d\t%s\t%s\t%s\t%s\t%s\n", e->id, std::string(EntryText(e->callsign)).c_str(),
                    std::string(EntryText(e->name)).c_str(), std::string(EntryText(e->city)).c_str(),
                    std::string(EntryText(e->state)).c_str(), std::string(EntryText(e->country)).c_str());
    }
    return kExitOk;
  }
  // image
  if (db.empty()) {
    ctx.prompter.Error("The DMR ID database is empty: import or download one first.");
    return kExitFailure;
  }
  UserDatabaseImage image = BuildUserDatabaseImage(db.entries(), o.flash_size, CountryFilter(o.countries));
  if (WriteFileAtomically(o.words[1], image.bytes.data(), image.bytes.size()) != WriteFileResult::Ok) {
    ctx.prompter.Error("Could not write " + o.words[1]);
    return kExitFailure;
  }
  std::fprintf(stderr, "%s; %zu bytes written to %s\n", UserDatabaseFitText(image, o.flash_size).c_str(),
               image.bytes.size(), o.words[1].c_str());
  return kExitOk;
}

const Registrar kDb("db", kUsage, Db);

}  // namespace

std::string DataDirectory(const std::string& option) {
  if (!option.empty()) return option;
  if (const char* env = std::getenv("VARNHOLT_DATA_DIR"); env && *env) return env;
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = std::filesystem::path(home) / ".local" / "share";
  else
    base = std::filesystem::temp_directory_path();
  // The same folder the desktop program's data location gives for its organisation and name.
  return (base / "Varnholt" / "Varnholt").string();
}

int WriteUserDatabaseCommand(Context& ctx, RadioSession& session, RadioJobHost& host,
                             const std::vector<std::string>& countries) {
  ctx.workspace.data_directory = DataDirectory("");
  DmrIdStore& store = DmrIdStoreOf(ctx.workspace);
  store.Load();
  auto filter = CountryFilter(countries);
  UserDatabaseChooser choose = [&](const UserDatabaseImage&, uint64_t) {
    return std::optional<std::function<bool(const DmrIdEntry&)>>(filter);
  };
  const RadioJobResult r = WriteUserDatabaseJob(session, host, ctx.prompter, ctx.beeper, store.database(), choose);
  return r == RadioJobResult::Succeeded ? kExitOk : kExitFailure;
}

}  // namespace varnholt::cli
