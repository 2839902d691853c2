/*
 * Parses INI text into ordered sections of key/value entries and serialises them back. Parse walks
 * the text one LF-ended line at a time, creating or reusing a section at each bracket line and
 * storing each key through Put. Put keeps a key's first spelling and position and replaces only
 * its value. Each section and each key list has a lower-cased hash index beside its vector, so
 * FindSection, Get and Set all compare case-insensitively. Load reads the whole file before
 * parsing, and Save writes the serialised text through WriteFileAtomically.
 */
#include "support/IniFile.h"

#include "support/AtomicFile.h"
#include "support/Text.h"

namespace varnholt {

IniFile IniFile::Parse(std::string_view text) {
  IniFile ini;
  Section* current = nullptr;
  size_t pos = 0;
  // A UTF-8 byte order mark is skipped.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
  // Lines end at LF only. A CR before it is a byte below 0x20, so TrimAscii removes it. A last
  // line without LF runs to the end, and pos = end + 1 then passes size, which ends the loop.
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string line = TrimAscii(text.substr(pos, end - pos));
    pos = end + 1;
    // Comment marks count only at the start of a trimmed line, so a ';' later in a value stays
    // part of the value.
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[') {
      size_t close = line.find(']');
      // A bracket line without ']' is skipped and the current section stays as it was. "[ Radio ]"
      // names the section "Radio".
      if (close == std::string::npos) continue;
      std::string name = TrimAscii(std::string_view(line).substr(1, close - 1));
      // A section that appears again later in the text is merged into the first one, and its keys
      // land there.
      current = ini.FindSection(name);
      if (!current) current = &ini.AddSection(name);
      continue;
    }
    size_t eq = line.find('=');
    // Key lines before the first section are dropped. The split is at the first '=', so "a=b=c"
    // gives key "a" and value "b=c".
    if (eq == std::string::npos || !current) continue;
    std::string key = TrimAscii(std::string_view(line).substr(0, eq));
    std::string value = TrimAscii(std::string_view(line).substr(eq + 1));
    // One pair of matching quotes is removed: "\"x\"" gives x and "'x'" gives x, while "\"x'"
    // stays as it is.
    if (value.size() >= 2 &&
        ((value.front() == '"' && value.back() == '"') || (value.front() == '\'' && value.back() == '\'')))
      value = value.substr(1, value.size() - 2);
    // A line such as "=5" has an empty key and is ignored.
    if (key.empty()) continue;
    Put(*current, key, std::move(value));
  }
  return ini;
}

IniFile IniFile::Load(const std::string& path) {
  std::vector<uint8_t> bytes;
  // Any read result other than Ok, including a file over 16 MiB, gives an empty INI, the same as a
  // missing file.
  if (ReadWholeFile(path, bytes, 16u << 20) != ReadFileResult::Ok) return IniFile();
  return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

IniFile::Section* IniFile::FindSection(std::string_view name) {
  auto it = section_index_.find(ToLowerAscii(name));
  // The index holds positions in sections_. AddSection only appends to that vector, so the
  // positions stay valid.
  return it == section_index_.end() ? nullptr : &sections_[it->second];
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
  auto it = section_index_.find(ToLowerAscii(name));
  return it == section_index_.end() ? nullptr : &sections_[it->second];
}

IniFile::Section& IniFile::AddSection(std::string_view name) {
  // The index entry is made before push_back, so sections_.size() is the new section's position.
  // Nothing here checks for a duplicate name, so callers look the name up first.
  section_index_.emplace(ToLowerAscii(name), sections_.size());
  sections_.push_back({std::string(name), {}, {}});
  return sections_.back();
}

void IniFile::Put(Section& s, std::string_view key, std::string value) {
  // emplace leaves an existing mapping alone. A repeated key, in any case, overwrites the old
  // value in its first position and keeps its first spelling.
  auto [it, added] = s.index.emplace(ToLowerAscii(key), s.entries.size());
  if (added)
    s.entries.emplace_back(std::string(key), std::move(value));
  else
    s.entries[it->second].second = std::move(value);
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
  const Section* s = FindSection(section);
  if (!s) return std::nullopt;
  auto it = s->index.find(ToLowerAscii(key));
  if (it == s->index.end()) return std::nullopt;
  return s->entries[it->second].second;
}

std::string IniFile::GetString(std::string_view section, std::string_view key, const std::string& fallback) const {
  auto v = Get(section, key);
  return v ? *v : fallback;
}

long long IniFile::GetInt(std::string_view section, std::string_view key, long long fallback) const {
  auto v = Get(section, key);
  if (!v) return fallback;
  // "0x10" or "12abc" gives the fallback, and a value too large for long long saturates instead of
  // failing.
  auto n = ParseIntegerSaturated(*v);
  return n ? *n : fallback;
}

bool IniFile::GetBool(std::string_view section, std::string_view key, bool fallback) const {
  auto v = Get(section, key);
  if (!v) return fallback;
  // Numbers are tried first: "2" is true and "0" is false. After that the words are compared
  // case-insensitively, so "Yes" is true and "on" gives the fallback.
  auto n = ParseIntegerSaturated(*v);
  if (n) return *n != 0;
  std::string lower = ToLowerAscii(*v);
  if (lower == "true" || lower == "yes") return true;
  if (lower == "false" || lower == "no") return false;
  return fallback;
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  Section* s = FindSection(section);
  // A missing section is created, so Set never fails.
  if (!s) s = &AddSection(section);
  // Line breaks cannot be stored in a value; they would start a new key.
  std::string clean;
  // "a\r\nb" is stored as "ab".
  for (char c : value)
    if (c != '\n' && c != '\r') clean += c;
  Put(*s, key, std::move(clean));
}

void IniFile::SetInt(std::string_view section, std::string_view key, long long value) {
  Set(section, key, std::to_string(value));
}

std::string IniFile::Serialise() const {
  std::string out;
  for (const auto& s : sections_) {
    // Sections are separated by a blank line. A section with no entries still writes its header.
    if (!out.empty()) out += "\n";
    out += "[" + s.name + "]\n";
    for (const auto& [k, v] : s.entries) out += k + "=" + v + "\n";
  }
  return out;
}

bool IniFile::Save(const std::string& path) const {
  return WriteFileAtomically(path, Serialise()) == WriteFileResult::Ok;
}

}  // namespace varnholt
