// db import | download | lastheard | info | lookup | image: the DMR ID database from a terminal,
// kept in the same data folder (and cache file) as the desktop program's.
#include "cli/CliDatabase.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "document/DocumentFields.h"
#include "databases/DatabaseText.h"
#include "databases/DmrIdCacheIndex.h"
#include "databases/DmrIdStore.h"
#include "radio/UserDatabaseImage.h"
#include "radio/UserDatabaseJob.h"
#include "support/AtomicFile.h"
#include "support/CsvText.h"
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
    o.Add("repaired", r.repaired).Add("added", r.added);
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
  const std::array<std::string, kUrlCount> urls = ConfiguredUrls();
  request.url = !o.url.empty()                       ? o.url
                : kind == DmrDownloadKind::LastHeard ? urls[kUrlHttpsLastHeard]
                : o.http                             ? urls[kUrlHttpDmrId]
                                                     : urls[kUrlHttpsDmrId];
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

// Standard input for "lookup -" is read as "build -" reads it: at most this much in all.
constexpr size_t kMaxLookupInput = kMaxImportFileSize;
// No ID or call sign comes near this; a longer line is no key at all.
constexpr size_t kMaxKeyLine = 256;
// Keys answered together, so a long list runs in little memory.
constexpr size_t kLookupBatch = 4096;

// The keys of a lookup, a batch at a time: the arguments, and the lines of standard input in
// place of "-".
class LookupKeys {
 public:
  explicit LookupKeys(const std::vector<std::string>& words) : words_(words) {}
  // The next keys (up to a batch); false once there are none. `error` says why standard input
  // was refused.
  bool Next(std::vector<std::string>& keys, std::string& error) {
    keys.clear();
    while (keys.size() < kLookupBatch && error.empty()) {
      if (reading_) {
        if (!ReadLine(keys, error)) reading_ = false;
        continue;
      }
      if (++at_ >= words_.size()) break;
      if (words_[at_] == "-")
        reading_ = true;
      else
        keys.push_back(words_[at_]);
    }
    return !keys.empty();
  }

 private:
  // One line of standard input into `keys` (blank lines give none); false at its end.
  bool ReadLine(std::vector<std::string>& keys, std::string& error) {
    std::string line;
    int c;
    bool any = false;
    while ((c = std::getchar()) != EOF) {
      any = true;
      if (++read_ > kMaxLookupInput) {
        error = "Standard input holds more than " + std::to_string(kMaxLookupInput >> 20) +
                " MiB of keys; give at most that much at once.";
        return false;
      }
      if (c == '\n') break;
      if (line.size() >= kMaxKeyLine) {
        error = "Line " + std::to_string(line_number_ + 1) + " of standard input is longer than " +
                std::to_string(kMaxKeyLine) + " bytes: it holds no DMR ID or call sign.";
        return false;
      }
      line += static_cast<char>(c);
    }
    if (!any) return false;
    ++line_number_;
    if (!TrimView(line).empty()) keys.emplace_back(TrimView(line));
    return true;
  }

  const std::vector<std::string>& words_;
  size_t at_ = 0;  // words_[0] is "lookup"
  bool reading_ = false;
  size_t read_ = 0;
  size_t line_number_ = 0;
};

// Answers look-ups from the cache's index while it can, and from the whole database (read and
// checked as every command reads it) once a call sign is asked for or the index cannot answer.
class Lookup {
 public:
  Lookup(Context& ctx, DmrIdStore& store) : ctx_(ctx), store_(store) { quick_ok_ = quick_.Open(store_.cache_path()); }

  // Appends the entries for `key`; false when the cache cannot be read at all.
  bool Find(const std::string& key, std::vector<DmrIdEntry>& found) {
    int64_t id = 0;
    if (ParseInteger(key, id)) {
      if (id < 1 || id > kLargestDmrId) return true;
      if (quick_ok_ && !whole_) {
        DmrIdEntry e;
        switch (quick_.Find(static_cast<int32_t>(id), e)) {
          case DmrIdCacheLookup::Answer::Found:
            found.push_back(e);
            return true;
          case DmrIdCacheLookup::Answer::Absent:
            return true;
          case DmrIdCacheLookup::Answer::Damaged:
            break;  // read whole, which deals with the damage
        }
      }
      if (!Whole()) return false;
      if (const DmrIdEntry* e = store_.database().Find(static_cast<int32_t>(id))) found.push_back(*e);
      return true;
    }
    if (!Whole()) return false;
    if (by_callsign_.size() != store_.database().size()) {
      // Positions ordered by call sign, made once: every call sign is then a binary search.
      const auto& entries = store_.database().entries();
      by_callsign_.resize(entries.size());
      for (size_t i = 0; i < entries.size(); ++i) by_callsign_[i] = static_cast<uint32_t>(i);
      std::stable_sort(by_callsign_.begin(), by_callsign_.end(), [&entries](uint32_t a, uint32_t b) {
        return EntryText(entries[a].callsign) < EntryText(entries[b].callsign);
      });
    }
    const auto& entries = store_.database().entries();
    const std::string call = UpperUtf8(TrimView(key));
    auto [first, last] =
        std::equal_range(by_callsign_.begin(), by_callsign_.end(), std::string_view(call), Less{&entries});
    for (auto it = first; it != last; ++it) found.push_back(entries[*it]);
    return true;
  }

 private:
  struct Less {
    const std::vector<DmrIdEntry>* entries;
    bool operator()(uint32_t a, std::string_view b) const { return EntryText((*entries)[a].callsign) < b; }
    bool operator()(std::string_view a, uint32_t b) const { return a < EntryText((*entries)[b].callsign); }
  };
  bool Whole() {
    if (!whole_) {
      SystemClock clock;
      whole_ = true;
      readable_ = LoadCacheForReading(ctx_, store_.cache(), clock);
    }
    return readable_;
  }

  Context& ctx_;
  DmrIdStore& store_;
  DmrIdCacheLookup quick_;
  bool quick_ok_ = false;
  bool whole_ = false;
  bool readable_ = false;
  std::vector<uint32_t> by_callsign_;
};

int LookupCommand(Context& ctx, DmrIdStore& store, const std::vector<std::string>& words) {
  Lookup lookup(ctx, store);
  LookupKeys keys(words);
  std::vector<std::string> batch;
  std::vector<DmrIdEntry> found;
  std::string error;
  bool all = true;
  bool first = true;
  if (ctx.json) std::printf("[");
  while (keys.Next(batch, error)) {
    found.clear();
    for (const std::string& key : batch) {
      const size_t before = found.size();
      if (!lookup.Find(key, found)) return kExitFailure;
      if (found.size() == before) {
        ctx.prompter.Error("No entry for " + key + " in the DMR ID database.");
        all = false;
      }
    }
    for (const DmrIdEntry& e : found) {
      if (ctx.json) {
        std::printf("%s%s", first ? "" : ",\n ", EntryJson(e).c_str());
      } else {
        std::printf("%d\t%s\t%s\t%s\t%s\t%s\n", e.id, std::string(EntryText(e.callsign)).c_str(),
                    std::string(EntryText(e.name)).c_str(), std::string(EntryText(e.city)).c_str(),
                    std::string(EntryText(e.state)).c_str(), std::string(EntryText(e.country)).c_str());
      }
      first = false;
    }
  }
  if (ctx.json) std::printf("]\n");
  if (!error.empty()) {
    ctx.prompter.Error(error);
    return kExitFailure;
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
  if (sub == "lookup") return LookupCommand(ctx, store, o.words);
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

std::array<std::string, kUrlCount> ConfiguredUrls() {
  const std::string path = SettingsPath();
  if (path.empty()) return DefaultUrls();
  return ReadProgramSettings(IniFile::Load(path), ProgramSettings{}).urls;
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
