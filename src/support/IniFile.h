// A small INI file: sections in brackets, "key=value" lines. Keys and sections compare
// case-insensitively, as private-profile files do; order of writing is kept. Look-ups go
// through hash maps, so a file with very many keys reads in linear time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace varnholt {

class IniFile {
 public:
  // Parses INI text; lines that are neither sections, keys nor comments are ignored.
  static IniFile Parse(std::string_view text);
  // Reads a file; a missing or unreadable file gives an empty INI.
  static IniFile Load(const std::string& path);

  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  std::string GetString(std::string_view section, std::string_view key, const std::string& fallback) const;
  long long GetInt(std::string_view section, std::string_view key, long long fallback) const;
  bool GetBool(std::string_view section, std::string_view key, bool fallback) const;

  void Set(std::string_view section, std::string_view key, std::string_view value);
  void SetInt(std::string_view section, std::string_view key, long long value);
  void SetBool(std::string_view section, std::string_view key, bool value) { SetInt(section, key, value ? 1 : 0); }

  std::string Serialise() const;
  // Written whole through a temporary file; false when it could not be written.
  bool Save(const std::string& path) const;

 private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
    std::unordered_map<std::string, size_t> index;  // lower-cased key -> entry
  };
  Section* FindSection(std::string_view name);
  const Section* FindSection(std::string_view name) const;
  Section& AddSection(std::string_view name);
  static void Put(Section& s, std::string_view key, std::string value);
  std::vector<Section> sections_;
  std::unordered_map<std::string, size_t> section_index_;  // lower-cased name -> section
};

}  // namespace varnholt
