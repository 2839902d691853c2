// db import | download | lastheard | info | lookup | image: the DMR ID database from a terminal,
// kept in the same data folder (and cache file) as the desktop program's.
#include "cli/CliDatabase.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "document/DocumentFields.h"
#include "databases/DatabaseText.h"
#include "databases/DmrIdStore.h"
#include "radio/UserDatabaseImage.h"
#include "radio/UserDatabaseJob.h"
#include "support/AtomicFile.h"
#include "workspace/ProgramSettings.h"

namespace varnholt::cli {
namespace {

constexpr const char* kUsage =
    "db import FILE | download [--http] | lastheard | info | lookup ID|CALLSIGN... (- reads them from stdin) | "
    "image OUT [--country C]... [--model MODEL]  [--data-dir DIR] [--url URL] [--ca-file PEM]";

struct DbOptions {
  std::vector<std::string> words;
  std::vector<std::string> countries;
  std::string data_dir;
  std::string url;
  std::string ca_file;
  std::string model;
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
    } else if (a == "--model") {
      if (!value(o.model)) return false;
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

// Says what an update met; false when it failed.
bool Updated(Context& ctx, const CacheUpdateStatus& status) {
  if (!status.notice.empty() && status.notice != status.error) ctx.prompter.Warning(status.notice);
  if (status.ok) return true;
  ctx.prompter.Error(status.error);
  return false;
}

// An import that took no record is a failure, whatever the file was.
int Imported(Context& ctx, const ImportReport& r) {
  if (r.result != 0) {
    ctx.prompter.Error(r.message);
    return kExitFailure;
  }
  if (r.imported == 0) {
    ctx.prompter.Error("No DMR ID was taken from the file (" + ImportSummary(r) + "); the database is unchanged.");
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
  DmrDownload d = FetchDmrDocument(kind, request, clock, &observer);
  ctx.progress.HideProgress();
  if (!d.http.ok() || d.report.result != 0) {
    ctx.prompter.Error(d.message());
    return kExitFailure;
  }
  CacheProgress progress(ctx.progress, store.cache().what());
  const CacheUpdateStatus status = store.Apply(ImportDownloadChange(d, &progress), clock, &progress);
  ctx.progress.HideProgress();
  if (!Updated(ctx, status)) return kExitFailure;
  if (int rc = Imported(ctx, d.report); rc != kExitOk) return rc;
  std::string error;
  if (!store.KeepDownload(d, error)) {
    ctx.prompter.Error(error);
    return kExitFailure;
  }
  return Report(ctx, d.report);
}

// The keys of a lookup: the arguments, or the lines of standard input for "-".
std::vector<std::string> LookupKeys(const std::vector<std::string>& words) {
  std::vector<std::string> keys;
  for (size_t i = 1; i < words.size(); ++i) {
    if (words[i] != "-") {
      keys.push_back(words[i]);
      continue;
    }
    std::string line;
    int c;
    while ((c = std::getchar()) != EOF) {
      if (c != '\n') {
        line += static_cast<char>(c);
        continue;
      }
      if (!TrimView(line).empty()) keys.emplace_back(TrimView(line));
      line.clear();
    }
    if (!TrimView(line).empty()) keys.emplace_back(TrimView(line));
  }
  return keys;
}

int Lookup(Context& ctx, const DmrIdDatabase& db, const std::vector<std::string>& keys) {
  // Call signs are found in one pass over the database, however many are asked for.
  std::unordered_map<std::string, std::vector<const DmrIdEntry*>> by_callsign;
  for (const std::string& key : keys) {
    int64_t id = 0;
    if (!ParseInteger(key, id)) by_callsign.emplace(UpperUtf8(TrimView(key)), std::vector<const DmrIdEntry*>{});
  }
  if (!by_callsign.empty())
    for (const auto& e : db.entries())
      if (auto it = by_callsign.find(std::string(EntryText(e.callsign))); it != by_callsign.end())
        it->second.push_back(&e);
  std::vector<const DmrIdEntry*> found;
  bool all = true;
  for (const std::string& key : keys) {
    const size_t before = found.size();
    int64_t id = 0;
    if (ParseInteger(key, id)) {
      if (id >= 0 && id <= kLargestDmrId)
        if (const DmrIdEntry* e = db.Find(static_cast<int32_t>(id))) found.push_back(e);
    } else {
      const auto& hits = by_callsign[UpperUtf8(TrimView(key))];
      found.insert(found.end(), hits.begin(), hits.end());
    }
    if (found.size() == before) {
      ctx.prompter.Error("No entry for " + key + " in the DMR ID database.");
      all = false;
    }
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
  return all ? kExitOk : kExitFailure;
}

int Db(Context& ctx, const std::vector<std::string>& args) {
  DbOptions o;
  if (!ParseOptions(args, o) || o.words.empty()) return UsageError(kUsage);
  const std::string& sub = o.words[0];
  const bool known =
      sub == "import" || sub == "download" || sub == "lastheard" || sub == "info" || sub == "lookup" || sub == "image";
  const bool words_fit =
      sub == "lookup" ? o.words.size() >= 2 : o.words.size() == ((sub == "import" || sub == "image") ? 2u : 1u);
  if (!known || !words_fit) return UsageError(kUsage);
  if ((!o.countries.empty() || !o.model.empty()) && sub != "image") return UsageError(kUsage);
  // The radio the image is for decides its form: the SPI flash list (MD-380, MD-390, the default)
  // or the UV-class radios' own.
  std::optional<UserDatabaseTarget> target = UserDatabaseTarget{UserDatabaseFormat::SpiFlashText, o.flash_size};
  if (!o.model.empty()) {
    const int model = ModelFromName(o.model);
    if (model == kNoModel) {
      std::fprintf(stderr, "Unknown radio type: %s\n", o.model.c_str());
      return UsageError(kUsage);
    }
    target = UserDatabaseTargetForModel(model, o.flash_size);
    if (!target) {
      ctx.prompter.Error(std::string("The ") + ModelName(model) +
                         " is not known to keep a user database Varnholt can write, so no image was made.");
      return kExitFailure;
    }
  }

  ctx.workspace.data_directory = DataDirectory(o.data_dir);
  DmrIdStore& store = DmrIdStoreOf(ctx.workspace);
  SystemClock clock;

  if (sub == "import") {
    FileView file;
    if (file.Open(o.words[1], kMaxDownloadBytes) != ReadFileResult::Ok) {
      ctx.prompter.Error("Could not read " + o.words[1]);
      return kExitFailure;
    }
    // The cache is read under its lock, so the import adds to whatever another run saved.
    CacheProgress progress(ctx.progress, store.cache().what());
    ImportReport r;
    const CacheUpdateStatus status = store.Apply(ImportTextChange(file.text(), r, &progress), clock, &progress);
    ctx.progress.HideProgress();
    if (!Updated(ctx, status)) return kExitFailure;
    if (int rc = Imported(ctx, r); rc != kExitOk) return rc;
    return Report(ctx, r);
  }
  if (sub == "download") return Download(ctx, store, o, DmrDownloadKind::Users);
  if (sub == "lastheard") return Download(ctx, store, o, DmrDownloadKind::LastHeard);
  if (!LoadCacheForReading(ctx, store.cache(), clock)) return kExitFailure;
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
  if (sub == "lookup") return Lookup(ctx, db, LookupKeys(o.words));
  // image
  if (OutputIsInput(ctx, o.words[1], {store.cache_path()})) return kExitFailure;
  if (db.empty()) {
    ctx.prompter.Error("The DMR ID database is empty: import or download one first.");
    return kExitFailure;
  }
  UserDatabaseImage image = BuildUserDatabaseImage(*target, db.entries(), CountryFilter(o.countries));
  if (WriteFileAtomically(o.words[1], image.bytes.data(), image.bytes.size()) != WriteFileResult::Ok) {
    ctx.prompter.Error(WithWriteFailureReason("Could not write " + o.words[1]));
    return kExitFailure;
  }
  std::fprintf(stderr, "%s; %zu bytes written to %s\n", UserDatabaseFitText(image, *target).c_str(), image.bytes.size(),
               o.words[1].c_str());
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

std::string SettingsPath() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // The desktop program sits beside this one; its portable settings file wins there.
    const auto beside = exe.parent_path() / "varnholt.ini";
    if (std::filesystem::exists(beside, ec)) return beside.string();
  }
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = std::filesystem::path(home) / ".config";
  else
    return {};
  return (base / "Varnholt" / "Varnholt" / "varnholt.ini").string();
}

char PreferredDecimalSign() {
  ProgramSettings defaults;
  // The system's separator, asked of the user's locale without changing this program's own.
  if (locale_t user = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0))) {
    const char* radix = ::nl_langinfo_l(RADIXCHAR, user);
    defaults.decimal_sign = radix && radix[0] == ',' ? ',' : '.';
    ::freelocale(user);
  }
  const std::string path = SettingsPath();
  if (path.empty()) return defaults.decimal_sign;
  return ReadProgramSettings(IniFile::Load(path), defaults).decimal_sign;
}

int WriteUserDatabaseCommand(Context& ctx, RadioSession& session, RadioJobHost& host,
                             const std::vector<std::string>& countries) {
  ctx.workspace.data_directory = DataDirectory("");
  DmrIdStore& store = DmrIdStoreOf(ctx.workspace);
  SystemClock clock;
  if (!LoadCacheForReading(ctx, store.cache(), clock)) return kExitFailure;
  auto filter = CountryFilter(countries);
  UserDatabaseChooser choose = [&](const UserDatabaseImage&, const UserDatabaseTarget&) {
    return std::optional<std::function<bool(const DmrIdEntry&)>>(filter);
  };
  const RadioJobResult r = WriteUserDatabaseJob(session, host, ctx.prompter, ctx.beeper, store.database(), choose);
  return r == RadioJobResult::Succeeded ? kExitOk : kExitFailure;
}

}  // namespace varnholt::cli
