// The differences between two codeplugs, by block, record and field, read through their
// documents: `channel "Local 1": rx_freq 438.50000 -> 438.52500`, `zone "Home": + "Rpt 2"`,
// `contact "TG 91" removed`, `general: radio_name "A" -> "B"`. Records are matched by name
// (the k-th record of a name with the k-th), then by position; a record that keeps its name but
// not its place among the others is reported as moved.
#pragma once

#include <string>
#include <vector>

#include "codeplug/BlankTemplates.h"
#include "codeplug/Codeplug.h"
#include "document/DocumentNode.h"

namespace varnholt {

struct Difference {
  enum class Kind : uint8_t { Changed, Added, Removed, Moved, MemberAdded, MemberRemoved };
  Kind kind = Kind::Changed;
  std::string block;   // document key: "channels", "general", "gps", "raw", "model"
  std::string record;  // "channel \"Local 1\"", "gps 3", "general"; empty for the model and raw
  std::string field;   // "rx_freq", the member list's key, "raw"; empty for whole records
  std::string before;  // as the document writes it; texts in double quotes
  std::string after;
  int index_a = -1;  // the record's or entry's index in A and in B (-1 when it has none there)
  int index_b = -1;

  // One line: `channel "Local 1": rx_freq 438.50000 -> 438.52500`.
  std::string Text() const;
};

// The differences of two loaded codeplugs (any models).
std::vector<Difference> DiffCodeplugs(const Codeplug& a, const Codeplug& b, const TemplateStore& templates);
// The same on their documents, with the documents' models' defaults for values left out.
std::vector<Difference> DiffDocuments(const DocumentNode& a, const DocumentNode& b, const TemplateStore& templates);

// "changed", "added", "removed", "moved", "member added", "member removed".
const char* DifferenceKindName(Difference::Kind kind);

}  // namespace varnholt
