#include "document/CodeplugDocument.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>

#include "codeplug/BasicInfo.h"
#include "codeplug/BlankTemplates.h"
#include "codeplug/Encodings.h"
#include "codeplug/GeneralSettingsBlock.h"
#include "codeplug/References.h"
#include "document/DocumentFields.h"
#include "support/CsvText.h"
#include "support/Translate.h"

namespace varnholt {

std::string DocumentProblem::Text(std::string_view file) const {
  std::string out;
  if (!file.empty()) out.append(file).append(":");
  if (line) out += std::to_string(line) + ":" + std::to_string(column) + ":";
  if (!out.empty()) out += " ";
  if (!record.empty()) out += record + ": ";
  return out + message;
}

Codeplug DocumentTemplate(const TemplateStore& templates, int model) {
  Codeplug t;
  if (!IsKnownModel(model)) return t;
  t.model = model;
  t.image = templates.Template(TemplateForModel(model));
  // The model string decides the model when the file is opened again.
  std::string_view name = ModelString(model);
  uint8_t* p = t.image.data() + kModelStringOffset;
  if (ReadModelString(t.image.data(), t.image.size()) != name) {
    std::memset(p, 0xFF, 16);
    std::memcpy(p, name.data(), name.size());
    p[name.size()] = 0x00;
  }
  ComputeBlockMap(t);
  return t;
}

namespace {

constexpr size_t kMaxErrors = 100;
constexpr size_t kLargestView = 512;  // bytes of the largest record with its extension
constexpr int kTargetCount = 7;

// ---------------------------------------------------------------- record views

size_t ViewSize(const Codeplug& s, const DocPart& p) {
  return p.record_size + (p.extension_base && p.extension_base(s) ? p.extension_size : 0);
}

// A list record and its extension record as one run of bytes.
void Gather(const Codeplug& s, const DocPart& p, int i, uint8_t* out) {
  size_t base = p.base(s);
  std::memcpy(out, s.image.data() + base + static_cast<size_t>(i) * p.record_size, p.record_size);
  if (p.extension_base && p.extension_base(s))
    std::memcpy(out + p.record_size, s.image.data() + p.extension_base(s) + static_cast<size_t>(i) * p.extension_size,
                p.extension_size);
}

void Scatter(Codeplug& s, const DocPart& p, int i, const uint8_t* in) {
  size_t base = p.base(s);
  std::memcpy(s.image.data() + base + static_cast<size_t>(i) * p.record_size, in, p.record_size);
  if (p.extension_base && p.extension_base(s))
    std::memcpy(s.image.data() + p.extension_base(s) + static_cast<size_t>(i) * p.extension_size, in + p.record_size,
                p.extension_size);
}

int UsedRecords(const Codeplug& s, const DocPart& p) {
  size_t base = p.base(s);
  int count = p.count(s);
  if (!base || count <= 0) return 0;
  return CountUsedRecords(s.image.data() + base, count, p.record_size, p.name_offset);
}

// The record a new list entry starts from: the part's own initialisation, on one copy of the
// template shared by all parts (each touches only its own block's first record).
std::vector<uint8_t> DefaultView(const Codeplug& t, const DocPart& p, std::unique_ptr<Codeplug>& scratch) {
  if (!scratch) scratch = std::make_unique<Codeplug>(t);
  p.init(*scratch, 0);
  std::vector<uint8_t> def(ViewSize(*scratch, p));
  Gather(*scratch, p, 0, def.data());
  return def;
}

// Where the entries of a member array lie in a record view.
struct MemberLayout {
  const ReferenceHolder* holder = nullptr;
  RefTarget target = RefTarget::Channel;
  uint8_t width = 2;
  std::vector<uint16_t> positions;
};

MemberLayout Layout(const Codeplug& s, const DocPart& p, const DocMembers& m) {
  MemberLayout l;
  const ReferenceHolder* h = HolderByName(m.holder);
  if (!h) return l;
  l.holder = h;
  l.target = h->target;
  l.width = h->width;
  auto segment = [&](HolderBlock block, uint16_t offset, uint8_t entries) {
    size_t at = HolderBlockOffset(s, block);
    if (!at) return;
    size_t start;
    if (at == p.base(s))
      start = offset;
    else if (p.extension_base && at == p.extension_base(s))
      start = p.record_size + offset;
    else
      return;
    for (int i = 0; i < entries; ++i) l.positions.push_back(static_cast<uint16_t>(start + i * h->width));
  };
  segment(h->block, h->offset, h->entries);
  if (h->more.block != HolderBlock::None) segment(h->more.block, h->more.offset, h->more.entries);
  return l;
}

uint16_t LoadMember(const uint8_t* view, const MemberLayout& l, size_t i) {
  const uint8_t* p = view + l.positions[i];
  return l.width == 1 ? p[0] : ReadU16(p);
}
void StoreMember(uint8_t* view, const MemberLayout& l, size_t i, uint16_t v) {
  uint8_t* p = view + l.positions[i];
  if (l.width == 1)
    p[0] = static_cast<uint8_t>(v);
  else
    WriteU16(p, v);
}

DocField NameField(const DocPart& p) {
  return DocField{
      .key = p.name_key, .field = {p.name_key, p.name_offset, 0, 0, ""}, .kind = DocKind::Text, .units = p.name_units};
}

bool FieldDiffers(const DocField& f, const uint8_t* a, const uint8_t* b) {
  if (IsNumericKind(f.kind)) return ReadField(a, f.field) != ReadField(b, f.field);
  return std::memcmp(a + f.field.offset, b + f.field.offset, FieldBytes(f)) != 0;
}

void WriteUnits(uint8_t* field, std::u16string_view units, int count) {
  for (int i = 0; i < count; ++i) WriteU16(field + 2 * i, i < static_cast<int>(units.size()) ? units[i] : 0);
}

// Bits of a list record that no field of the model names (nor the name, nor a member array):
// what only raw bytes say.
std::vector<uint8_t> UnnamedBits(const DocPart& p, const std::vector<MemberLayout>& layouts, size_t size, int model) {
  std::vector<uint8_t> keep(size, 0xFF);
  // `mask` covers the field's bits from `offset`; whole bytes beyond its 8 bytes.
  auto clear = [&](size_t offset, size_t n, uint64_t mask) {
    for (size_t i = 0; i < n && offset + i < size; ++i)
      keep[offset + i] &= static_cast<uint8_t>(i < 8 ? ~(mask >> (8 * i)) : 0);
  };
  for (const DocField& f : p.fields) {
    if (!DocFieldApplies(f, model)) continue;
    if (IsNumericKind(f.kind))
      clear(f.field.offset, FieldByteSpan(f.field), static_cast<uint64_t>(FieldMask(f.field)) << f.field.bit);
    else
      clear(f.field.offset, FieldBytes(f), ~0ull);
  }
  clear(p.name_offset, 2u * p.name_units, ~0ull);
  for (const MemberLayout& l : layouts)
    for (uint16_t pos : l.positions) clear(pos, l.width, ~0ull);
  return keep;
}

// ---------------------------------------------------------------- settings

// The bits a setting stores: image offset and mask.
struct ByteBits {
  size_t offset;
  uint8_t mask;
};

std::vector<ByteBits> SettingBits(const SettingDef& def) {
  std::vector<ByteBits> out;
  auto bytes = [&](size_t offset, size_t n) {
    for (size_t i = 0; i < n; ++i) out.push_back({offset + i, 0xFF});
  };
  switch (def.kind) {
    case SettingKind::Text:
      bytes(def.field.offset, 2u * static_cast<size_t>(def.units));
      return out;
    case SettingKind::PowerOnPassword:
      bytes(kPowerOnPasswordOffset, 4);
      out.push_back({kPowerOnPasswordFlagOffset, 0x20});
      return out;
    case SettingKind::RadioPassword:
      bytes(kRadioPasswordOffset, 4);
      return out;
    case SettingKind::PcPassword:
      bytes(kPcPasswordOffset, 8);
      return out;
    default: {
      uint64_t mask = static_cast<uint64_t>(FieldMask(def.field)) << def.field.bit;
      for (size_t i = 0; i < FieldByteSpan(def.field); ++i) {
        uint8_t m = static_cast<uint8_t>(mask >> (8 * i));
        if (m) out.push_back({def.field.offset + i, m});
      }
      return out;
    }
  }
}

bool SameBits(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, const std::vector<ByteBits>& bits) {
  for (const ByteBits& x : bits)
    if (x.offset >= a.size() || x.offset >= b.size() || ((a[x.offset] ^ b[x.offset]) & x.mask)) return false;
  return true;
}

// Stores a setting as a document gives it: texts exactly as written (blanks kept, any
// character the radio shows), the stored number "0x.." as it is, DMR IDs within their range,
// everything else as `set` takes it.
SettingResult ApplyDocumentSetting(Codeplug& slot, const SettingDef& def, std::string_view text) {
  if (!SettingApplies(def, slot.model))
    return {false, FormatText(VT("CodeplugDocument", "%1: not a setting of this radio model"), {def.key})};
  if (def.kind == SettingKind::Text) {
    if (std::string why = UnshowableText(text); !why.empty())
      return {false, FormatText(VT("CodeplugDocument", "%1: holds %2"), {def.key, why})};
    std::u16string units = Utf8ToUtf16(text);
    if (units.size() > static_cast<size_t>(def.units) || def.field.offset + 2u * def.units > slot.image.size())
      return {false, FormatText(VT("CodeplugDocument", "%1: holds at most %2 characters"),
                                {def.key, std::to_string(def.units)})};
    WriteUnits(slot.image.data() + def.field.offset, units, def.units);
    return {true, ""};
  }
  if (def.kind == SettingKind::DmrId && !IsStoredNumberText(text)) {
    // The page clamps a typed ID; a document says exactly what it wants, so too large is an error.
    std::string t = TrimAscii(text);
    if (!t.empty() && t.find_first_not_of("0123456789") == std::string::npos) {
      std::string_view digits(t);
      while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
      if (digits.size() > 8 || std::stoul(std::string(digits)) > kMaxDmrId)
        return {false, FormatText(VT("CodeplugDocument", "value out of range: %1 takes 0 to %2"),
                                  {def.key, std::to_string(kMaxDmrId)})};
    }
  }
  SettingResult r = ApplySettingText(slot, def, text);
  if (r.ok) r.message.clear();
  return r;
}

// ---------------------------------------------------------------- names and labels

struct TargetNames {
  int used = 0;
  std::vector<std::string> label;
  std::vector<bool> usable;
  std::unordered_map<std::string, int> exact;   // label -> record index
  std::unordered_map<std::string, int> folded;  // label without regard to case -> index; -1: several
  // "Name#k" counted without regard to case, as documents of earlier versions wrote them.
  std::unordered_map<std::string, int> counted;
};

// The k-th record of a name (k >= 2) is "Name#k". A label that another record already has (a
// record really named "Rpt#2") cannot be used to refer to the later record. A reference names a
// record exactly; without regard to case only where that finds one record.
void MakeLabels(TargetNames& t, const std::vector<std::string>& names) {
  t.used = static_cast<int>(names.size());
  t.label.assign(names.size(), {});
  t.usable.assign(names.size(), true);
  t.exact.clear();
  t.folded.clear();
  t.counted.clear();
  t.exact.reserve(names.size() * 2);
  std::unordered_map<std::string, int> seen, seen_folded;
  seen.reserve(names.size() * 2);
  for (size_t i = 0; i < names.size(); ++i) {
    const int index = static_cast<int>(i);
    int k = ++seen[names[i]];
    t.label[i] = k == 1 ? names[i] : names[i] + "#" + std::to_string(k);
    if (!t.exact.emplace(t.label[i], index).second) t.usable[i] = false;
    auto [it, inserted] = t.folded.emplace(FoldText(t.label[i], false), index);
    if (!inserted && it->second != index) it->second = -1;
    std::string folded_name = FoldText(names[i], false);
    int kf = ++seen_folded[folded_name];
    t.counted.emplace(kf == 1 ? folded_name : folded_name + "#" + std::to_string(kf), index);
  }
}

bool SameCaption(std::string_view a, std::string_view b) {
  return FoldText(a, true) == FoldText(b, true);
}

// Whether a label would read as one of the field's own values ("None", "Selected").
bool LabelCollides(const DocField& f, std::string_view label) {
  if (!f.none_caption.empty() && SameCaption(label, f.none_caption)) return true;
  if (f.choices)
    for (const ChoiceItem& c : f.choices())
      if (SameCaption(label, c.caption)) return true;
  return false;
}

std::string HexBytes(const uint8_t* p, size_t n) {
  static const char kHex[] = "0123456789abcdef";
  std::string s;
  s.reserve(2 * n);
  for (size_t i = 0; i < n; ++i) {
    s += kHex[p[i] >> 4];
    s += kHex[p[i] & 15];
  }
  return s;
}

std::string MhzText(uint32_t hz) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%u.%05u", hz / 1000000, hz % 1000000 / 10);
  return buf;
}

// "400.00000 to 480.00000 MHz"; a dual-band radio's second band after "or".
std::string BandsText(int model, uint8_t band_a, uint8_t band_b) {
  std::vector<std::string> ends;
  auto add = [&](uint8_t code) {
    std::optional<BandRange> b = BandLimits(code);
    if (!b) return;
    ends.push_back(MhzText(b->low_hz));
    ends.push_back(MhzText(b->high_hz));
  };
  add(band_a);
  if (IsUvClass(model) && band_b != band_a) add(band_b);
  if (ends.size() == 2) return FormatText(VT("CodeplugDocument", "%1 to %2 MHz"), {ends[0], ends[1]});
  if (ends.size() == 4)
    return FormatText(VT("CodeplugDocument", "%1 to %2 or %3 to %4 MHz"), {ends[0], ends[1], ends[2], ends[3]});
  return " MHz";
}

// The noun of a list's records in messages: "channel", "channels".
std::string NounText(std::string_view noun, bool plural) {
  if (noun == "channel") return plural ? VT("CodeplugDocument", "channels") : VT("CodeplugDocument", "channel");
  if (noun == "zone") return plural ? VT("CodeplugDocument", "zones") : VT("CodeplugDocument", "zone");
  if (noun == "contact") return plural ? VT("CodeplugDocument", "contacts") : VT("CodeplugDocument", "contact");
  if (noun == "group list")
    return plural ? VT("CodeplugDocument", "group lists") : VT("CodeplugDocument", "group list");
  if (noun == "scan list") return plural ? VT("CodeplugDocument", "scan lists") : VT("CodeplugDocument", "scan list");
  if (noun == "emergency system")
    return plural ? VT("CodeplugDocument", "emergency systems") : VT("CodeplugDocument", "emergency system");
  if (noun == "text message")
    return plural ? VT("CodeplugDocument", "text messages") : VT("CodeplugDocument", "text message");
  if (noun == "record") return plural ? VT("CodeplugDocument", "records") : VT("CodeplugDocument", "record");
  return plural ? std::string(noun) + "s" : std::string(noun);
}

std::string OffsetKey(size_t offset, int digits) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "0x%0*zx", digits, offset);
  return buf;
}

// Runs of non-zero XOR bytes as {offset: hex}; runs closer than three bytes are joined and no
// value is longer than 32 bytes.
void AppendRawRuns(DocumentNode& map, const uint8_t* xr, size_t begin, size_t end, size_t key_base, int digits) {
  size_t i = begin;
  while (i < end) {
    if (xr[i] == 0) {
      ++i;
      continue;
    }
    size_t start = i, last = i;
    while (i < end && i - start < 32) {
      if (xr[i] != 0) {
        last = i;
      } else if (i - last > 2) {
        break;
      }
      ++i;
    }
    i = last + 1;
    map.Add(OffsetKey(key_base + start, digits), DocumentNode::Scalar(HexBytes(xr + start, last + 1 - start), true));
  }
}

// ---------------------------------------------------------------- export

struct Exporter {
  const Codeplug& x;
  const Codeplug t;
  Codeplug y;
  DocumentOptions options;
  std::array<TargetNames, kTargetCount> names;
  // Image areas the list records of the document describe (left out of the top-level raw).
  std::vector<DocRegion> described;
  bool defaults_only = false;
  std::unique_ptr<Codeplug> scratch;             // the template, for the default records of the lists
  DocumentNode list_raws = DocumentNode::Map();  // the bits most records of a list share, by block

  Exporter(const Codeplug& slot, const TemplateStore& ws, const DocumentOptions& o)
      : x(slot), t(DocumentTemplate(ws, slot.model)), y(t), options(o) {}

  TargetNames& Names(RefTarget target) { return names[static_cast<size_t>(target)]; }

  void CollectNames() {
    for (const DocBlock& b : DocumentBlocks()) {
      for (const DocPart& p : b.parts) {
        if (p.kind != DocPartKind::List || !p.target || !p.base(x)) continue;
        int used = UsedRecords(x, p);
        std::vector<std::string> list;
        list.reserve(static_cast<size_t>(used));
        DocField nf = NameField(p);
        for (int i = 0; i < used; ++i) {
          const uint8_t* r = x.image.data() + p.base(x) + static_cast<size_t>(i) * p.record_size;
          list.push_back(FormatValue(nf, r, options.decimal_sign).text);
        }
        MakeLabels(Names(*p.target), list);
      }
    }
  }

  DocumentNode Reference(const DocField& f, uint32_t v, int entry) {
    if (f.none_value && v == f.none_value(entry)) return DocumentNode::Scalar(std::string(f.none_caption), true);
    if (f.choices)
      for (const ChoiceItem& c : f.choices())
        if (c.code == v) return DocumentNode::Scalar(c.caption, true);
    return Member(f.target, v, &f);
  }

  DocumentNode Member(RefTarget target, uint32_t v, const DocField* f) {
    const TargetNames& n = Names(target);
    if (v >= 1 && static_cast<int>(v) <= n.used && n.usable[v - 1] && !(f && LabelCollides(*f, n.label[v - 1])))
      return DocumentNode::Scalar(n.label[v - 1], true);
    DocumentNode m = DocumentNode::Map();
    m.style = DocumentNode::Style::Flow;
    m.Add("record", std::to_string(v));
    return m;
  }

  DocumentNode Value(const DocField& f, const uint8_t* r, int entry) {
    if (f.kind == DocKind::Reference) return Reference(f, ReadField(r, f.field), entry);
    if (f.kind == DocKind::Frequency) {
      // A frequency the radio's bands do not hold is written as the stored number: a build
      // takes that as it is, but refuses such a frequency in MHz.
      std::optional<uint32_t> hz = DecodeFrequency(r + f.field.offset);
      const uint8_t band_a = x.image[kBasicInfoOffset + 1], band_b = x.image[kBasicInfoOffset + 2];
      if (hz && ClampToBands(*hz, x.model, band_a, band_b) != *hz)
        return DocumentNode::Scalar(StoredNumberText(f, ReadField(r, f.field)));
    }
    ValueText v = FormatValue(f, r, options.decimal_sign, entry);
    return DocumentNode::Scalar(std::move(v.text), v.quoted);
  }

  // Writes a field's value as the build will: numbers as they are, texts through their parser.
  void Apply(const DocField& f, const uint8_t* from, uint8_t* to, const DocumentNode& shown) {
    if (IsNumericKind(f.kind))
      WriteField(to, f.field, ReadField(from, f.field));
    else
      ParseValue(f, shown.text, to);
  }

  // The listed fields of a record or entry into `node`, applied to `out`.
  void Fields(std::span<const DocField> fields, const uint8_t* rec, const uint8_t* def, uint8_t* out,
              DocumentNode& node, int entry) {
    for (const DocField& f : fields) {
      if (!DocFieldApplies(f, x.model) || (f.applies && !f.applies(rec))) continue;
      // A field that only has a meaning in this entry's mode is shown with the mode.
      bool differs = FieldDiffers(f, rec, def) || (f.applies && !f.applies(def));
      if (!differs && !options.all_fields) continue;
      DocumentNode v = Value(f, rec, entry);
      v.implied = !differs;
      if (!IsNumericKind(f.kind)) {
        // A text that does not store these exact bytes is left to the raw bytes.
        const size_t n = FieldBytes(f);
        std::vector<uint8_t> before(out + f.field.offset, out + f.field.offset + n);
        Apply(f, rec, out, v);
        if (std::memcmp(out + f.field.offset, rec + f.field.offset, n) != 0) {
          std::memcpy(out + f.field.offset, before.data(), n);
          continue;
        }
      } else {
        Apply(f, rec, out, v);
      }
      node.Add(std::string(f.key), std::move(v));
    }
  }

  void SettingsPart(const DocPart& p, DocumentNode& node) {
    for (const SettingDef& def : p.settings(x.model)) {
      if (!SettingApplies(def, x.model) || def.read_only) continue;
      const std::vector<ByteBits> bits = SettingBits(def);
      const bool differs = !SameBits(x.image, t.image, bits);
      if (!differs && !options.all_fields) continue;
      std::string text;
      bool quoted = false;
      if (def.kind == SettingKind::Switch || def.kind == SettingKind::ByteSwitch) {
        text = SwitchShownOn(x, def) ? "true" : "false";
      } else if (def.kind == SettingKind::Text) {
        text = ShowableText(ReadSettingUnits(x, def));
        quoted = true;
      } else {
        text = TrimAscii(SettingText(x, def));
        quoted = def.kind == SettingKind::Choice ? !LooksNumeric(text)
                                                 : def.kind != SettingKind::Number && def.kind != SettingKind::DmrId;
      }
      // Listed as the page shows it when that stores exactly these bits, else as the stored
      // number; a text the radio cannot show all of is listed as far as it can, the raw bytes
      // carry the rest. Only passwords of digits no page takes are left to the raw bytes.
      std::vector<uint8_t> before;
      for (const ByteBits& b : bits) before.push_back(y.image[b.offset]);
      auto restore = [&] {
        for (size_t i = 0; i < bits.size(); ++i) y.image[bits[i].offset] = before[i];
      };
      bool ok = ApplyDocumentSetting(y, def, text).ok;
      if ((!ok || !SameBits(x.image, y.image, bits)) && TakesStoredNumber(def)) {
        restore();
        text = StoredSettingText(x, def);
        quoted = false;
        ok = ApplyDocumentSetting(y, def, text).ok;
      }
      if (!ok || (!SameBits(x.image, y.image, bits) && def.kind != SettingKind::Text)) {
        restore();
        continue;
      }
      DocumentNode v = DocumentNode::Scalar(std::move(text), quoted);
      v.implied = !differs;
      node.Add(std::string(def.key), std::move(v));
    }
  }

  void FieldsPart(const DocPart& p, DocumentNode& node) {
    size_t base = p.base(x);
    if (!base) return;
    Fields(p.fields, x.image.data() + base, t.image.data() + base, y.image.data() + base, node, 0);
  }

  std::string EntryLabel(const DocPart& p, int e) {
    if (static_cast<size_t>(e) < p.labels.size()) return std::string(p.labels[static_cast<size_t>(e)]);
    return std::to_string(p.first_number + e);
  }

  DocumentNode EntriesPart(const DocPart& p) {
    DocumentNode map = DocumentNode::Map();
    size_t base = p.base(x);
    if (!base) return map;
    for (int e = 0; e < p.count(x); ++e) {
      size_t off = base + static_cast<size_t>(e) * p.record_size;
      DocumentNode entry = DocumentNode::Map();
      entry.style = p.flow_records ? DocumentNode::Style::Flow : DocumentNode::Style::Block;
      Fields(p.fields, x.image.data() + off, t.image.data() + off, y.image.data() + off, entry, e);
      if (entry.entries.empty()) continue;
      bool implied = std::all_of(entry.entries.begin(), entry.entries.end(),
                                 [](const DocumentEntry& en) { return en.value.implied; });
      if (p.fields.size() == 1) {
        DocumentNode v = std::move(entry.entries[0].value);
        map.Add(EntryLabel(p, e), std::move(v));
      } else {
        entry.implied = implied;
        map.Add(EntryLabel(p, e), std::move(entry));
      }
    }
    return map;
  }

  DocumentNode ListPart(const DocBlock& b, const DocPart& p) {
    DocumentNode list = DocumentNode::List();
    size_t base = p.base(x);
    if (!base) return list;
    const int used = UsedRecords(x, p);
    const size_t size = ViewSize(x, p);
    std::vector<uint8_t> def = DefaultView(t, p, scratch), rec(size), out(size), xr(size);
    std::vector<MemberLayout> layouts;
    for (const DocMembers& m : p.members)
      layouts.push_back(m.uv_only && !IsUvClass(x.model) ? MemberLayout{} : Layout(x, p, m));
    const DocField name_field = NameField(p);
    if (defaults_only) {
      // The values a record of the list has unless the document says otherwise.
      DocumentNode node = DocumentNode::Map();
      Fields(p.fields, def.data(), def.data(), out.data(), node, 0);
      for (size_t m = 0; m < layouts.size(); ++m)
        if (layouts[m].holder) node.Add(std::string(p.members[m].key), DocumentNode::List());
      return node;
    }
    // Bits no field names that most records share are said once for the list, so that a
    // record's own raw bytes mark a record that really differs from the others.
    const std::vector<uint8_t> unnamed = UnnamedBits(p, layouts, size, x.model);
    std::vector<uint32_t> count(size * 8, 0);
    for (int i = 0; i < used; ++i) {
      Gather(x, p, i, rec.data());
      for (size_t k = 0; k < size; ++k)
        if (uint8_t d = static_cast<uint8_t>((rec[k] ^ def[k]) & unnamed[k]))
          for (int bit = 0; bit < 8; ++bit) count[k * 8 + static_cast<size_t>(bit)] += (d >> bit) & 1;
    }
    std::vector<uint8_t> shared(size, 0);
    bool any_shared = false;
    for (size_t k = 0; k < size * 8; ++k)
      if (2 * count[k] > static_cast<uint32_t>(used)) {
        shared[k / 8] |= static_cast<uint8_t>(1u << (k % 8));
        any_shared = true;
      }
    if (any_shared) {
      DocumentNode runs = DocumentNode::Map();
      runs.style = DocumentNode::Style::Flow;
      AppendRawRuns(runs, shared.data(), 0, size, 0, 2);
      if (p.key.empty())
        list_raws.Add(std::string(b.key), std::move(runs));
      else
        list_raws.Add(std::string(b.key), DocumentNode::Map()).Add(std::string(p.key), std::move(runs));
      for (size_t k = 0; k < size; ++k) def[k] ^= shared[k];
    }
    list.items.reserve(static_cast<size_t>(used));
    for (int i = 0; i < used; ++i) {
      Gather(x, p, i, rec.data());
      out = def;
      DocumentNode node = DocumentNode::Map();
      node.style = p.flow_records ? DocumentNode::Style::Flow : DocumentNode::Style::Block;
      ValueText name = FormatValue(name_field, rec.data(), options.decimal_sign);
      WriteUnits(out.data() + p.name_offset, Utf8ToUtf16(name.text), p.name_units);
      node.Add(std::string(p.name_key), DocumentNode::Scalar(std::move(name.text), true));
      Fields(p.fields, rec.data(), def.data(), out.data(), node, i);
      for (size_t m = 0; m < layouts.size(); ++m) {
        const MemberLayout& l = layouts[m];
        if (!l.holder) continue;
        const int capacity = TargetCount(x, l.target);
        DocumentNode members = DocumentNode::List();
        members.style = DocumentNode::Style::Block;
        size_t n = 0;
        while (n < l.positions.size()) {
          uint16_t v = LoadMember(rec.data(), l, n);
          if (v == 0 || v > capacity) break;
          members.items.push_back(Member(l.target, v, nullptr));
          StoreMember(out.data(), l, n, v);
          ++n;
        }
        for (size_t k = n; k < l.positions.size(); ++k) StoreMember(out.data(), l, k, 0);
        if (n == 0 && !options.all_fields) continue;
        members.implied = n == 0;
        node.Add(std::string(p.members[m].key), std::move(members));
      }
      bool raw = false;
      for (size_t k = 0; k < size; ++k) {
        xr[k] = rec[k] ^ out[k];
        raw = raw || xr[k];
      }
      if (raw) {
        DocumentNode r = DocumentNode::Map();
        r.style = DocumentNode::Style::Flow;
        AppendRawRuns(r, xr.data(), 0, size, 0, 2);
        node.Add("raw", std::move(r));
      }
      if (p.scalar_records && node.entries.size() == 1)
        list.items.push_back(std::move(node.entries[0].value));
      else
        list.items.push_back(std::move(node));
    }
    described.push_back({base, base + static_cast<size_t>(used) * p.record_size});
    if (p.extension_base && p.extension_base(x))
      described.push_back({p.extension_base(x), p.extension_base(x) + static_cast<size_t>(used) * p.extension_size});
    return list;
  }

  DocumentNode Block(const DocBlock& b) {
    // A block of one unnamed part is that part's value itself.
    if (b.parts.size() == 1 && b.parts[0].key.empty()) {
      const DocPart& p = b.parts[0];
      if (p.kind == DocPartKind::List) return ListPart(b, p);
      if (p.kind == DocPartKind::Entries) return EntriesPart(p);
    }
    DocumentNode node = DocumentNode::Map();
    for (const DocPart& p : b.parts) {
      switch (p.kind) {
        case DocPartKind::Settings:
          SettingsPart(p, node);
          break;
        case DocPartKind::Fields:
          FieldsPart(p, node);
          break;
        case DocPartKind::Entries: {
          DocumentNode e = EntriesPart(p);
          if (!e.entries.empty()) node.Add(std::string(p.key), std::move(e));
          break;
        }
        case DocPartKind::List: {
          DocumentNode l = ListPart(b, p);
          if (!l.items.empty() || l.is_map()) node.Add(std::string(p.key), std::move(l));
          break;
        }
      }
    }
    return node;
  }

  // The unused records of a list: runs of records that differ from the template alike (a file
  // whose unused records are all 0xFF) become one entry each.
  void Repeats(DocumentNode& map, std::vector<uint8_t>& xr, size_t begin, size_t stride, size_t count) {
    size_t k = 0;
    while (k < count) {
      uint8_t* rec = xr.data() + begin + k * stride;
      size_t lo = 0;
      while (lo < stride && rec[lo] == 0) ++lo;
      if (lo == stride) {
        ++k;
        continue;
      }
      size_t j = k + 1;
      while (j < count && std::memcmp(xr.data() + begin + j * stride, rec, stride) == 0) ++j;
      if (j - k >= 2) {
        size_t hi = stride;
        while (hi > lo && rec[hi - 1] == 0) --hi;
        DocumentNode m = DocumentNode::Map();
        m.style = DocumentNode::Style::Flow;
        m.Add("bytes", HexBytes(rec + lo, hi - lo), true);
        m.Add("stride", std::to_string(stride));
        m.Add("count", std::to_string(j - k));
        map.Add(OffsetKey(begin + k * stride + lo, 6), std::move(m));
        std::fill(xr.begin() + static_cast<long>(begin + k * stride),
                  xr.begin() + static_cast<long>(begin + j * stride), 0);
      }
      k = j;
    }
  }

  DocumentNode Raw() {
    // Everything the document does not describe otherwise: XOR against what it builds.
    const size_t n = x.image.size();
    std::vector<uint8_t> xr(n);
    for (size_t i = 0; i < n; ++i) xr[i] = x.image[i] ^ y.image[i];
    for (const DocRegion& r : described)
      std::fill(xr.begin() + static_cast<long>(r.begin), xr.begin() + static_cast<long>(r.end), 0);
    // The file's CRC of an MD-380-class image is written by every save.
    if (n == kSmallImageSize) std::fill(xr.begin() + kSuffixCrcOffset, xr.end(), 0);
    DocumentNode map = DocumentNode::Map();
    for (const DocBlock& b : DocumentBlocks()) {
      if (!b.present(x)) continue;
      for (const DocPart& p : b.parts) {
        if (p.kind != DocPartKind::List || !p.base(x)) continue;
        size_t used = static_cast<size_t>(UsedRecords(x, p)), count = static_cast<size_t>(p.count(x));
        Repeats(map, xr, p.base(x) + used * p.record_size, p.record_size, count - used);
        if (p.extension_base && p.extension_base(x))
          Repeats(map, xr, p.extension_base(x) + used * p.extension_size, p.extension_size, count - used);
      }
    }
    AppendRawRuns(map, xr.data(), 0, n, 0, 6);
    std::sort(map.entries.begin(), map.entries.end(),
              [](const DocumentEntry& a, const DocumentEntry& b) { return a.key < b.key; });
    // The lists' shared bits first, by block.
    map.entries.insert(map.entries.begin(), std::make_move_iterator(list_raws.entries.begin()),
                       std::make_move_iterator(list_raws.entries.end()));
    list_raws.entries.clear();
    return map;
  }
};

}  // namespace

DocumentNode DocumentDefaults(int model, const TemplateStore& templates, char decimal_sign) {
  DocumentNode root = DocumentNode::Map();
  if (!IsKnownModel(model)) return root;
  // The templates never change: each model's defaults are made once.
  static std::mutex lock;
  static std::map<std::pair<int, char>, DocumentNode> made;
  std::lock_guard<std::mutex> hold(lock);
  auto known = made.find({model, decimal_sign});
  if (known != made.end()) return known->second;
  Codeplug t = DocumentTemplate(templates, model);
  Exporter ex(t, templates, {decimal_sign, true});
  ex.defaults_only = true;
  ex.CollectNames();
  for (const DocBlock& b : DocumentBlocks())
    if (b.present(t)) root.Add(std::string(b.key), ex.Block(b));
  made.emplace(std::make_pair(model, decimal_sign), root);
  return root;
}

std::string DocumentHeader(const Codeplug& slot) {
  return "Varnholt codeplug document (" + ModelName(slot.model) +
         ").\nRecords list what differs from the model's default record; raw holds what no field names "
         "(XOR, hexadecimal),\nfirst the bits most records of a list share.";
}

namespace {
// Every map and list one entry a line, but for those written on one line (contacts, raw bytes).
void BlockStyle(DocumentNode& n) {
  if (n.style == DocumentNode::Style::Flow || (!n.is_map() && !n.is_list())) return;
  n.style = DocumentNode::Style::Block;
  for (DocumentNode& i : n.items) BlockStyle(i);
  for (DocumentEntry& e : n.entries) BlockStyle(e.value);
}
}  // namespace

DocumentNode ExportCodeplugDocument(const Codeplug& slot, const TemplateStore& templates,
                                    const DocumentOptions& options) {
  DocumentNode root = DocumentNode::Map();
  if (!slot.loaded() || !IsKnownModel(slot.model) || slot.image.size() != ImageSizeForModel(slot.model)) return root;
  Exporter ex(slot, templates, options);
  ex.CollectNames();
  root.Add("version", std::to_string(kDocumentVersion));
  root.Add("model", ModelName(slot.model));
  for (const DocBlock& b : DocumentBlocks()) {
    if (!b.present(slot)) continue;
    root.Add(std::string(b.key), ex.Block(b));
  }
  root.Add("raw", ex.Raw());
  BlockStyle(root);
  return root;
}

// ---------------------------------------------------------------- build

namespace {

bool HasExplicit(const DocumentNode& n) {
  if (n.implied) return false;
  if (n.kind == DocumentNode::Kind::Map) {
    for (const DocumentEntry& e : n.entries)
      if (HasExplicit(e.value)) return true;
    return false;
  }
  if (n.kind == DocumentNode::Kind::List) {
    for (const DocumentNode& i : n.items)
      if (HasExplicit(i)) return true;
    return false;
  }
  return true;
}

std::optional<uint32_t> ParseRecordNumber(const DocumentNode& n) {
  if (n.kind != DocumentNode::Kind::Scalar || n.text.empty()) return std::nullopt;
  uint64_t v = 0;
  std::string_view t = n.text;
  int base = 10;
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    base = 16;
    t.remove_prefix(2);
  }
  for (char c : t) {
    int d = (c >= '0' && c <= '9')                 ? c - '0'
            : (base == 16 && c >= 'a' && c <= 'f') ? c - 'a' + 10
            : (base == 16 && c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                   : -1;
    if (d < 0) return std::nullopt;
    v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
    if (v > 0xFFFFFFFFull) return std::nullopt;
  }
  return static_cast<uint32_t>(v);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Quote(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

struct Builder {
  const TemplateStore& ws;
  BuildOptions options;
  int model;
  int source_model;  // the model the document was written for (conversion)
  Codeplug t;
  Codeplug y;
  std::vector<DocumentProblem> errors;
  size_t errors_left_out = 0;
  std::vector<DocumentProblem> notes;
  std::vector<DocumentProblem> warnings;
  std::array<TargetNames, kTargetCount> names;
  std::vector<std::string> lenient_keys;
  bool lenient = false;
  bool not_carried = false;  // the last reference named a record a conversion left out
  bool same_class = true;
  std::unordered_map<const DocPart*, std::vector<const DocumentNode*>> items;
  std::unordered_map<const DocPart*, const DocumentNode*> list_raw;  // the bits a list's records share
  std::vector<uint8_t> raw_xor;       // the top-level raw bytes over the whole image (empty: none)
  std::unique_ptr<Codeplug> scratch;  // the template, for the default records of the lists

  Builder(const TemplateStore& w, const BuildOptions& o, int m, int source)
      : ws(w), options(o), model(m), source_model(source), t(DocumentTemplate(w, m)), y(t) {
    same_class = IsSmallClass(model) == IsSmallClass(source_model);
  }

  TargetNames& Names(RefTarget target) { return names[static_cast<size_t>(target)]; }

  void Error(const DocumentNode* at, std::string record, std::string message) {
    if (errors.size() >= kMaxErrors) {
      ++errors_left_out;
      return;
    }
    DocumentProblem p{at ? at->line : 0, at ? at->column : 0, std::move(record), std::move(message)};
    errors.push_back(std::move(p));
  }
  void Note(const DocumentNode* at, std::string record, std::string message) {
    DocumentProblem p{at ? at->line : 0, at ? at->column : 0, std::move(record), std::move(message)};
    notes.push_back(std::move(p));
  }
  // What the model cannot take: a loss when converting (silent for values that were only the
  // default), an error otherwise. The message is made only when it is kept: a conversion
  // passes over many defaults the target has no place for.
  template <typename MakeMessage>
  void Loss(const DocumentNode* at, std::string record, MakeMessage&& message) {
    if (options.convert) {
      if (at && !HasExplicit(*at)) return;
      Note(at, std::move(record), message());
    } else {
      Error(at, std::move(record), message());
    }
  }

  // What a loss line of a conversion is about: `key "value"`, or the key of a list or map.
  static std::string Carried(std::string_view key, const DocumentNode& v) {
    return v.is_scalar() ? std::string(key) + " " + Quote(v.text) : std::string(key);
  }

  // "key "value" not carried: the MD380 takes ..." and its kin.
  std::string NotCarriedTakes(std::string_view key, const DocumentNode& v, const std::string& accepted) const {
    return FormatText(VT("CodeplugDocument", "%1 not carried: the %2 takes %3"),
                      {Carried(key, v), ModelName(model), accepted});
  }
  std::string NotCarriedNoSetting(std::string_view key, const DocumentNode& v) const {
    return FormatText(VT("CodeplugDocument", "%1 not carried: the %2 has no such setting"),
                      {Carried(key, v), ModelName(model)});
  }

  // ---- references ----

  uint32_t NoneValue(const DocField* f, int entry) {
    if (!f) return 0;
    if (f->none_value) return f->none_value(entry);
    if (f->choices)
      for (const ChoiceItem& c : f->choices())
        if (c.caption == "None") return c.code;
    return 0;
  }

  // The record number a reference names, or nullopt (reported) when it names nothing.
  std::optional<uint32_t> Resolve(const DocField* f, RefTarget target, const DocumentNode& n, const std::string& record,
                                  int entry, std::string_view key) {
    if (n.kind == DocumentNode::Kind::Map) {
      const DocumentNode* r = n.Find("record");
      std::optional<uint32_t> v = r ? ParseRecordNumber(*r) : std::nullopt;
      uint32_t max = f ? FieldMax(f->field) : 0xFFFF;
      if (!v || n.entries.size() != 1 || *v > max) {
        Error(&n, record,
              FormatText(VT("CodeplugDocument", "%1: a record number is written {record: N} with N from 0 to %2"),
                         {key, std::to_string(max)}));
        return std::nullopt;
      }
      return v;
    }
    if (n.kind != DocumentNode::Kind::Scalar) {
      Error(&n, record, FormatText(VT("CodeplugDocument", "%1 takes a name"), {key}));
      return std::nullopt;
    }
    if (f) {
      std::string folded = FoldText(n.text, true);
      if (!f->none_caption.empty() && FoldText(f->none_caption, true) == folded) return f->none_value(entry);
      if (f->choices)
        for (const ChoiceItem& c : f->choices())
          if (FoldText(c.caption, true) == folded) return c.code;
    }
    const TargetNames& names_of = Names(target);
    not_carried = false;
    // The exact name first; without regard to case only where that finds one record.
    if (auto it = names_of.exact.find(n.text); it != names_of.exact.end()) return static_cast<uint32_t>(it->second + 1);
    const std::string folded = FoldText(n.text, false);
    if (auto it = names_of.folded.find(folded); it != names_of.folded.end()) {
      if (it->second >= 0) return static_cast<uint32_t>(it->second + 1);
      std::string which;
      for (int i = 0; i < names_of.used; ++i)
        if (names_of.usable[static_cast<size_t>(i)] &&
            FoldText(names_of.label[static_cast<size_t>(i)], false) == folded)
          which += (which.empty() ? "" : ", ") + Quote(names_of.label[static_cast<size_t>(i)]);
      Error(&n, record,
            FormatText(VT("CodeplugDocument", "%1: %2 names %3 only without regard to case; write one exactly"),
                       {key, Quote(n.text), which}));
      return std::nullopt;
    }
    if (auto it = names_of.counted.find(folded); it != names_of.counted.end())
      return static_cast<uint32_t>(it->second + 1);
    if (lenient)
      Note(&n, record,
           FormatText(VT("CodeplugDocument", "%1: no %2 named %3 in the document; left out"),
                      {key, NounText(TargetNoun(target), false), Quote(n.text)}));
    else if (!options.convert)
      Error(&n, record,
            FormatText(VT("CodeplugDocument", "%1: no %2 named %3"),
                       {key, NounText(TargetNoun(target), false), Quote(n.text)}));
    not_carried = options.convert;
    return std::nullopt;
  }

  static std::string TargetNoun(RefTarget target) {
    const DocBlock* b = BlockOfTarget(target);
    for (const DocPart& p : b ? b->parts : std::span<const DocPart>{})
      if (p.kind == DocPartKind::List && p.target == target) return std::string(p.noun);
    return "record";
  }

  // Writes one field's value into a record.
  void Apply(const DocField& f, const DocumentNode& v, uint8_t* rec, const std::string& record, int entry) {
    if (f.kind == DocKind::Reference) {
      std::optional<uint32_t> n = Resolve(&f, f.target, v, record, entry, f.key);
      WriteField(rec, f.field, n ? *n : NoneValue(&f, entry));
      if (not_carried && HasExplicit(v))
        Note(&v, record,
             FormatText(VT("CodeplugDocument", "%1 %2 not carried: the %3 itself is not carried"),
                        {f.key, Quote(v.text), NounText(TargetNoun(f.target), false)}));
      return;
    }
    if (v.kind != DocumentNode::Kind::Scalar) {
      Error(&v, record, FormatText(VT("CodeplugDocument", "%1 takes a single value"), {f.key}));
      return;
    }
    std::vector<uint8_t> before(rec + f.field.offset, rec + f.field.offset + FieldBytes(f));
    std::string err = ParseValue(f, v.text, rec, entry);
    if (err.empty()) {
      if (f.kind == DocKind::Frequency && !IsStoredNumberText(v.text)) CheckBands(f, v, rec, before, record);
      return;
    }
    if (options.convert)
      Loss(&v, record, [&] { return NotCarriedTakes(f.key, v, AcceptedValues(f)); });
    else
      Error(&v, record, err);
  }

  // A frequency the radio's bands do not hold: an error, or a warning when the options say so.
  // (The stored number, "0x..", is taken as it is.)
  void CheckBands(const DocField& f, const DocumentNode& v, uint8_t* rec, const std::vector<uint8_t>& before,
                  const std::string& record) {
    const uint8_t band_a = y.image[kBasicInfoOffset + 1], band_b = y.image[kBasicInfoOffset + 2];
    std::optional<uint32_t> hz = DecodeFrequency(rec + f.field.offset);
    if (!hz || ClampToBands(*hz, model, band_a, band_b) == *hz) return;
    if (options.convert) {
      std::memcpy(rec + f.field.offset, before.data(), before.size());
      Loss(&v, record, [&] {
        return FormatText(VT("CodeplugDocument", "%1 not carried: outside the bands of the %2"),
                          {Carried(f.key, v), ModelName(model)});
      });
    } else if (options.outside_bands) {
      warnings.push_back({v.line, v.column, record,
                          FormatText(VT("CodeplugDocument", "%1 %2 MHz is outside the bands of the %3 (%4); kept"),
                                     {f.key, v.text, ModelName(model), BandsText(model, band_a, band_b)})});
    } else {
      Error(&v, record,
            FormatText(VT("CodeplugDocument", "%1 %2 MHz is outside the bands of the %3 (%4)"),
                       {f.key, v.text, ModelName(model), BandsText(model, band_a, band_b)}));
    }
  }

  const DocField* FindField(std::span<const DocField> fields, std::string_view key) {
    for (const DocField& f : fields)
      if (f.key == key && DocFieldApplies(f, model)) return &f;
    return nullptr;
  }

  bool KeyOfOtherModel(std::span<const DocField> fields, std::string_view key) {
    for (const DocField& f : fields)
      if (f.key == key) return true;
    return false;
  }

  void UnknownKey(const DocumentEntry& e, std::span<const DocField> fields, const std::string& record) {
    DocumentNode at = e.value;
    at.line = e.line;
    at.column = e.column;
    if (options.convert) {
      // The other class's own field of the same meaning carries the value already.
      for (const DocField& f : fields)
        if (f.key == e.key && f.shadow) return;
      Loss(&e.value, record, [&] {
        return FormatText(VT("CodeplugDocument", "%1 not carried: the %2 has no such field"),
                          {Carried(e.key, e.value), ModelName(model)});
      });
    } else if (KeyOfOtherModel(fields, e.key))
      Error(&at, record,
            FormatText(VT("CodeplugDocument", "\"%1\" is not a field of the %2"), {e.key, ModelName(model)}));
    else
      Error(&at, record, FormatText(VT("CodeplugDocument", "unknown key \"%1\""), {e.key}));
  }

  // The given fields of a map, in table order; keys that are not fields go to `rest`.
  void ApplyFields(std::span<const DocField> fields, const DocumentNode& map, uint8_t* rec, const std::string& record,
                   int entry, std::span<const std::string_view> other_keys) {
    std::vector<const DocumentEntry*> given(fields.size(), nullptr);
    for (const DocumentEntry& e : map.entries) {
      if (std::find(other_keys.begin(), other_keys.end(), e.key) != other_keys.end()) continue;
      const DocField* f = FindField(fields, e.key);
      if (!f) {
        UnknownKey(e, fields, record);
        continue;
      }
      given[static_cast<size_t>(f - fields.data())] = &e;
    }
    for (size_t i = 0; i < fields.size(); ++i)
      if (given[i]) Apply(fields[i], given[i]->value, rec, record, entry);
    for (size_t i = 0; i < fields.size(); ++i) {
      const DocField& f = fields[i];
      if (given[i] && f.applies && !f.applies(rec))
        Loss(&given[i]->value, record,
             [&] { return FormatText(VT("CodeplugDocument", "%1 has no meaning for this entry's mode"), {f.key}); });
    }
  }

  // ---- blocks ----

  void Settings(const DocPart& p, const DocumentNode& map, std::span<const std::string_view> other_keys,
                std::span<const DocField> field_keys, const std::string& record) {
    std::span<const SettingDef> table = p.settings(model);
    std::vector<const DocumentEntry*> given(table.size(), nullptr);
    for (const DocumentEntry& e : map.entries) {
      if (std::find(other_keys.begin(), other_keys.end(), e.key) != other_keys.end()) continue;
      if (KeyOfOtherModel(field_keys, e.key)) continue;
      const SettingDef* def = FindSetting(table, e.key);
      if (!def) {
        DocumentNode at = e.value;
        at.line = e.line;
        at.column = e.column;
        if (options.convert)
          Loss(&e.value, record, [&] { return NotCarriedNoSetting(e.key, e.value); });
        else
          Error(&at, record, FormatText(VT("CodeplugDocument", "unknown key \"%1\""), {e.key}));
        continue;
      }
      given[static_cast<size_t>(def - table.data())] = &e;
    }
    for (size_t i = 0; i < table.size(); ++i) {
      if (!given[i]) continue;
      const DocumentNode& v = given[i]->value;
      if (v.kind != DocumentNode::Kind::Scalar && v.kind != DocumentNode::Kind::Null) {
        Error(&v, record, FormatText(VT("CodeplugDocument", "%1 takes a single value"), {table[i].key}));
        continue;
      }
      SettingResult r = ApplyDocumentSetting(y, table[i], v.kind == DocumentNode::Kind::Null ? "" : v.text);
      if (r.ok && table[i].kind == SettingKind::Text && !raw_xor.empty()) {
        // A text holds what the radio shows; raw bytes over it carry the characters it cannot.
        for (const ByteBits& b : SettingBits(table[i]))
          if (b.offset < raw_xor.size()) y.image[b.offset] ^= raw_xor[b.offset];
      }
      if (r.ok) continue;
      if (!options.convert)
        Error(&v, record, r.message);
      else if (!SettingApplies(table[i], model) || table[i].read_only)
        Loss(&v, record, [&] { return NotCarriedNoSetting(table[i].key, v); });
      else
        Loss(&v, record, [&] { return NotCarriedTakes(table[i].key, v, SettingAcceptedText(table[i])); });
    }
  }

  int EntryIndex(const DocPart& p, std::string_view label) {
    for (size_t i = 0; i < p.labels.size(); ++i)
      if (FoldText(p.labels[i], true) == FoldText(label, true)) return static_cast<int>(i);
    if (!p.labels.empty()) return -1;
    std::optional<uint32_t> n = ParseRecordNumber(DocumentNode::Scalar(std::string(label)));
    if (!n || static_cast<long long>(*n) < p.first_number) return -1;
    int e = static_cast<int>(*n) - p.first_number;
    return e < p.count(y) ? e : -1;
  }

  std::string EntryName(std::string_view block, const DocPart& p, int e) {
    std::string s(block);
    if (!p.key.empty()) s += " " + std::string(p.key);
    if (static_cast<size_t>(e) < p.labels.size()) return s + " " + std::string(p.labels[static_cast<size_t>(e)]);
    return s + " " + std::to_string(p.first_number + e);
  }

  void Entries(const DocBlock& b, const DocPart& p, const DocumentNode& map) {
    if (map.kind != DocumentNode::Kind::Map) {
      Error(&map, std::string(b.noun), VT("CodeplugDocument", "expected a map of entries by number"));
      return;
    }
    size_t base = p.base(y);
    for (const DocumentEntry& e : map.entries) {
      int index = EntryIndex(p, e.key);
      if (index < 0) {
        DocumentNode at;
        at.line = e.line;
        at.column = e.column;
        Error(&at, std::string(b.noun),
              p.labels.empty()
                  ? FormatText(VT("CodeplugDocument", "no entry \"%1\" (entries are %2 to %3)"),
                               {e.key, std::to_string(p.first_number), std::to_string(p.first_number + p.count(y) - 1)})
                  : FormatText(VT("CodeplugDocument", "no entry \"%1\" (entries are A or B)"), {e.key}));
        continue;
      }
      std::string record = EntryName(b.noun, p, index);
      uint8_t* rec = y.image.data() + base + static_cast<size_t>(index) * p.record_size;
      // An entry of one field is that field's value; a reference by number is {record: N}.
      const bool record_number =
          p.fields[0].kind == DocKind::Reference && e.value.kind == DocumentNode::Kind::Map && e.value.Find("record");
      if (p.fields.size() == 1 && (e.value.kind != DocumentNode::Kind::Map || record_number)) {
        Apply(p.fields[0], e.value, rec, record, index);
        continue;
      }
      if (e.value.kind != DocumentNode::Kind::Map) {
        Error(&e.value, record, VT("CodeplugDocument", "expected a map of fields"));
        continue;
      }
      ApplyFields(p.fields, e.value, rec, record, index, {});
    }
  }

  std::string RecordName(const DocPart& p, const DocumentNode& item, size_t i) {
    const DocumentNode* n = item.kind == DocumentNode::Kind::Map ? item.Find(p.name_key) : &item;
    if (n && n->kind == DocumentNode::Kind::Scalar && !n->text.empty())
      return std::string(p.noun) + " " + Quote(n->text);
    return std::string(p.noun) + " " + std::to_string(i + 1);
  }

  const DocumentNode* NameNode(const DocPart& p, const DocumentNode& item) {
    if (item.kind == DocumentNode::Kind::Map) return item.Find(p.name_key);
    if (p.scalar_records) return &item;
    return nullptr;
  }

  // The list of a part as the build will write it: conversion leaves out what the model cannot
  // hold (records beyond its capacity, channels outside its bands).
  void Prepare(const DocPart& p, const DocumentNode& list) {
    std::vector<const DocumentNode*>& out = items[&p];
    const int capacity = p.count(y);
    const uint8_t band_a = y.image[kBasicInfoOffset + 1], band_b = y.image[kBasicInfoOffset + 2];
    for (size_t i = 0; i < list.items.size(); ++i) {
      const DocumentNode& item = list.items[i];
      if (static_cast<int>(out.size()) >= capacity) {
        const std::string held = std::to_string(capacity), nouns = NounText(p.noun, true);
        if (options.convert) {
          Note(&item, RecordName(p, item, i),
               FormatText(VT("CodeplugDocument", "not carried: the %1 holds %2 %3"), {ModelName(model), held, nouns}));
          continue;
        }
        Error(&item, RecordName(p, item, i),
              FormatText(VT("CodeplugDocument", "more records than the block holds: the %1 holds %2 %3"),
                         {ModelName(model), held, nouns}));
        break;
      }
      if (options.convert && p.target == RefTarget::Channel && item.kind == DocumentNode::Kind::Map) {
        std::string outside;
        for (const char* key : {"rx_freq", "tx_freq"}) {
          const DocumentNode* f = item.Find(key);
          std::optional<uint32_t> hz =
              f && f->kind == DocumentNode::Kind::Scalar ? ParseDocumentFrequency(f->text) : std::nullopt;
          if (hz && ClampToBands(*hz, model, band_a, band_b) != *hz) outside = f->text;
        }
        if (!outside.empty()) {
          Note(&item, RecordName(p, item, i),
               FormatText(VT("CodeplugDocument", "not carried: %1 MHz is outside the bands of the %2"),
                          {outside, ModelName(model)}));
          continue;
        }
      }
      out.push_back(&item);
    }
  }

  void NamesFrom(const DocPart& p) {
    std::vector<std::string> list;
    auto it = items.find(&p);
    if (it != items.end()) {
      for (const DocumentNode* item : it->second) {
        const DocumentNode* n = NameNode(p, *item);
        list.push_back(n && n->kind == DocumentNode::Kind::Scalar ? n->text : std::string());
      }
    } else {
      // A block the document does not give keeps the template's records.
      int used = UsedRecords(y, p);
      DocField nf = NameField(p);
      for (int i = 0; i < used; ++i)
        list.push_back(FormatValue(nf, y.image.data() + p.base(y) + static_cast<size_t>(i) * p.record_size, '.').text);
    }
    MakeLabels(Names(*p.target), list);
  }

  // XORs the raw entries into `bytes`. At the top of the document (`top`), the entries named
  // after a block hold the bits its list's records share; they are read by ListRaws.
  void ApplyRaw(const DocumentNode& raw, uint8_t* bytes, size_t size, const std::string& record, bool top = false) {
    // Messages about the top-level raw name it as their record already.
    const std::string lead = record == "raw" ? "" : "raw: ";
    if (raw.kind != DocumentNode::Kind::Map) {
      Error(&raw, record, lead + VT("CodeplugDocument", "takes a map of offsets and hexadecimal bytes"));
      return;
    }
    for (const DocumentEntry& e : raw.entries) {
      DocumentNode at;
      at.line = e.line;
      at.column = e.column;
      if (top && FindDocBlock(e.key)) continue;
      std::optional<uint32_t> off = ParseRecordNumber(DocumentNode::Scalar(e.key));
      if (!off) {
        Error(&at, record,
              lead + FormatText(top ? VT("CodeplugDocument", "\"%1\" is not an offset nor a block with a list")
                                    : VT("CodeplugDocument", "\"%1\" is not an offset"),
                                {e.key}));
        continue;
      }
      const DocumentNode* hex = &e.value;
      uint64_t stride = 0, count = 1;
      if (e.value.kind == DocumentNode::Kind::Map) {
        hex = e.value.Find("bytes");
        const DocumentNode* st = e.value.Find("stride");
        const DocumentNode* ct = e.value.Find("count");
        const std::optional<uint32_t> sv = st ? ParseRecordNumber(*st) : std::nullopt;
        const std::optional<uint32_t> cv = ct ? ParseRecordNumber(*ct) : std::nullopt;
        stride = sv.value_or(0);
        count = cv.value_or(0);
        if (!hex || !cv || stride == 0 || e.value.entries.size() != 3) {
          Error(&e.value, record, lead + VT("CodeplugDocument", "a repeated entry is {bytes: HEX, stride: N, count: M}"));
          continue;
        }
      }
      if (hex->kind != DocumentNode::Kind::Scalar || hex->text.size() % 2 != 0 || hex->text.empty()) {
        Error(hex, record, lead + VT("CodeplugDocument", "give an even number of hexadecimal digits"));
        continue;
      }
      const size_t n = hex->text.size() / 2;
      std::vector<uint8_t> pattern(n);
      bool ok = true;
      for (size_t i = 0; i < n && ok; ++i) {
        int hi = HexDigit(hex->text[2 * i]), lo = HexDigit(hex->text[2 * i + 1]);
        ok = hi >= 0 && lo >= 0;
        pattern[i] = static_cast<uint8_t>(hi << 4 | lo);
      }
      if (!ok) {
        Error(hex, record, lead + FormatText(VT("CodeplugDocument", "\"%1\" is not hexadecimal"), {hex->text}));
        continue;
      }
      if (count == 0 || *off + (count - 1) * stride + n > size || (count > 1 && stride < n)) {
        Error(&at, record,
              lead + FormatText(VT("CodeplugDocument", "%1 reaches outside the %2 bytes it applies to"),
                                {e.key, std::to_string(size)}));
        continue;
      }
      for (uint64_t k = 0; k < count; ++k) {
        const size_t at_byte = *off + k * stride;
        for (size_t i = 0; i < n; ++i) bytes[at_byte + i] ^= pattern[i];
      }
    }
  }

  // The entries of the top-level raw named after a block: the bits the records of its list
  // share (by part key when the block's list is one of its parts).
  void ListRaws(const DocumentNode& raw) {
    if (!raw.is_map()) return;
    for (const DocumentEntry& e : raw.entries) {
      const DocBlock* b = FindDocBlock(e.key);
      if (!b) continue;
      bool any = false;
      for (const DocPart& p : b->parts) {
        if (p.kind != DocPartKind::List) continue;
        any = true;
        const DocumentNode* node = p.key.empty() ? &e.value : e.value.Find(p.key);
        if (node) list_raw[&p] = node;
      }
      if (!any) {
        DocumentNode at;
        at.line = e.line;
        at.column = e.column;
        Error(&at, "raw",
              FormatText(VT("CodeplugDocument", "\"%1\" has no list whose records could share bits"), {e.key}));
      }
    }
  }

  // Stores a member list; returns how many members it stored.
  size_t Members(const DocPart& p, const DocMembers& m, const MemberLayout& l, const DocumentNode& list, uint8_t* view,
                 const std::string& record) {
    if (list.kind != DocumentNode::Kind::List) {
      Error(&list, record, FormatText(VT("CodeplugDocument", "%1 takes a list of names"), {m.key}));
      return 0;
    }
    const std::string noun = TargetNoun(l.target);
    size_t n = 0;
    std::vector<std::string> dropped, gone;
    for (const DocumentNode& item : list.items) {
      std::optional<uint32_t> v = Resolve(nullptr, l.target, item, record, 0, m.key);
      if (!v) {
        // A conversion that leaves a record out leaves it out of every list, said by list.
        if (not_carried) gone.push_back(Quote(item.text));
        continue;
      }
      if (n >= l.positions.size()) {
        if (!options.convert) {
          Error(&item, record,
                FormatText(VT("CodeplugDocument", "%1: a %2 holds at most %3 %4"),
                           {m.key, NounText(p.noun, false), std::to_string(l.positions.size()), NounText(noun, true)}));
          return n;
        }
        dropped.push_back(item.kind == DocumentNode::Kind::Scalar ? Quote(item.text) : "{record}");
        continue;
      }
      StoreMember(view, l, n++, static_cast<uint16_t>(*v));
    }
    auto joined = [](const std::vector<std::string>& names) {
      std::string out;
      for (size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + names[i];
      return out;
    };
    if (gone.size() == 1)
      Note(&list, record,
           FormatText(VT("CodeplugDocument", "%1 %2 not carried: the %3 itself is not carried"),
                      {m.key, gone[0], NounText(noun, false)}));
    else if (!gone.empty())
      Note(&list, record,
           FormatText(VT("CodeplugDocument", "%1 %2 not carried: the %3 themselves are not carried"),
                      {m.key, joined(gone), NounText(noun, true)}));
    if (!dropped.empty())
      Note(&list, record,
           FormatText(VT("CodeplugDocument", "%1: the %2 holds %3; not carried: %4"),
                      {m.key, ModelName(model), std::to_string(l.positions.size()), joined(dropped)}));
    return n;
  }

  // Raw bytes of a record of the other model class: the records have the same layout in both
  // classes, but bits the target names stay with the target. `refused` collects the offsets
  // of the bits left out.
  void CarryRaw(const DocumentNode& raw, uint8_t* view, size_t size, const std::vector<uint8_t>& keep,
                const std::string& record, std::set<size_t>& refused) {
    std::vector<uint8_t> bytes(kLargestView, 0);
    ApplyRaw(raw, bytes.data(), bytes.size(), record);
    for (size_t k = 0; k < bytes.size(); ++k) {
      if (!bytes[k]) continue;
      const uint8_t allowed = k < size ? keep[k] : 0;
      if (bytes[k] & ~allowed) refused.insert(k);
      if (k < size) view[k] ^= static_cast<uint8_t>(bytes[k] & allowed);
    }
  }

  void List(const DocBlock& b, const DocPart& p, const DocumentNode& list) {
    (void)list;
    const std::vector<const DocumentNode*>& records = items[&p];
    const size_t size = ViewSize(y, p);
    std::vector<uint8_t> def = DefaultView(t, p, scratch), view(size);
    std::vector<MemberLayout> layouts;
    for (const DocMembers& m : p.members)
      layouts.push_back(m.uv_only && !IsUvClass(model) ? MemberLayout{} : Layout(y, p, m));
    std::vector<std::string_view> other_keys{p.name_key, "raw"};
    for (const DocMembers& m : p.members) other_keys.push_back(m.key);
    const DocField name_field = NameField(p);
    const std::vector<uint8_t> unnamed = same_class ? std::vector<uint8_t>{} : UnnamedBits(p, layouts, size, model);
    std::set<size_t> refused;
    size_t refused_records = 0;
    // The bits most records of the list share start every record.
    if (auto shared = list_raw.find(&p); shared != list_raw.end()) {
      if (same_class)
        ApplyRaw(*shared->second, def.data(), size, std::string(b.key) + " raw");
      else
        CarryRaw(*shared->second, def.data(), size, unnamed, std::string(b.key) + " raw", refused);
      if (!refused.empty()) refused_records = records.size();
    }
    for (size_t i = 0; i < records.size(); ++i) {
      const DocumentNode& item = *records[i];
      const std::string record = RecordName(p, item, i);
      view = def;
      if (item.kind != DocumentNode::Kind::Map && !(p.scalar_records && item.kind == DocumentNode::Kind::Scalar)) {
        Error(&item, record,
              p.scalar_records ? VT("CodeplugDocument", "expected a text")
                               : FormatText(VT("CodeplugDocument", "expected a map with at least %1"), {p.name_key}));
        continue;
      }
      const DocumentNode* name = NameNode(p, item);
      if (!name || name->kind != DocumentNode::Kind::Scalar) {
        Error(name ? name : &item, record,
              FormatText(VT("CodeplugDocument", "a %1 needs a %2"), {NounText(p.noun, false), p.name_key}));
        continue;
      }
      if (name->text.empty()) {
        Error(name, record,
              FormatText(VT("CodeplugDocument", "the %1 may not be empty (an empty one ends the list)"), {p.name_key}));
        continue;
      }
      std::string err = ParseValue(name_field, name->text, view.data());
      if (!err.empty()) {
        Error(name, record, err);
        continue;
      }
      if (item.kind == DocumentNode::Kind::Map) {
        ApplyFields(p.fields, item, view.data(), record, static_cast<int>(i), other_keys);
        size_t given_members = 0, stored_members = 0;
        for (size_t m = 0; m < p.members.size(); ++m) {
          const DocumentNode* given = item.Find(p.members[m].key);
          if (!given) continue;
          if (given->is_list()) given_members += given->items.size();
          if (!layouts[m].holder) {
            Loss(given, record, [&] {
              return FormatText(VT("CodeplugDocument", "%1 not carried: the %2 has no such list"),
                                {p.members[m].key, ModelName(model)});
            });
            continue;
          }
          stored_members += Members(p, p.members[m], layouts[m], *given, view.data(), record);
        }
        // A list whose every member went with the conversion is said to be empty now.
        if (options.convert && given_members && !stored_members && !layouts.empty())
          Note(&item, record,
               FormatText(VT("CodeplugDocument", "left empty: its %1 are not carried"),
                          {NounText(TargetNoun(HolderByName(p.members[0].holder)->target), true)}));
        if (const DocumentNode* raw = item.Find("raw")) {
          if (same_class) {
            ApplyRaw(*raw, view.data(), size, record);
          } else {
            std::set<size_t> mine;
            CarryRaw(*raw, view.data(), size, unnamed, record, mine);
            refused.insert(mine.begin(), mine.end());
            if (!mine.empty() && refused_records < records.size()) ++refused_records;
          }
        }
      }
      Scatter(y, p, static_cast<int>(i), view.data());
    }
    if (!refused.empty()) {
      std::string offsets;
      for (size_t k : refused) offsets += (offsets.empty() ? "" : ", ") + OffsetKey(k, 2);
      Note(nullptr, std::string(b.key),
           FormatText(
               VT("CodeplugDocument", "raw bits at %1 of %2 %3 not carried: the %4 gives them another meaning"),
               {offsets, std::to_string(refused_records), NounText(p.noun, refused_records != 1), ModelName(model)}));
    }
  }

  void Block(const DocBlock& b, const DocumentNode& node) {
    const std::string record(b.noun);
    if (b.parts.size() == 1 && b.parts[0].key.empty()) {
      const DocPart& p = b.parts[0];
      if (p.kind == DocPartKind::List) {
        List(b, p, node);
        return;
      }
      if (p.kind == DocPartKind::Entries) {
        Entries(b, p, node);
        return;
      }
    }
    if (node.kind == DocumentNode::Kind::Null) return;
    if (node.kind != DocumentNode::Kind::Map) {
      Error(&node, record, VT("CodeplugDocument", "expected a map"));
      return;
    }
    std::vector<std::string_view> keyed;
    for (const DocPart& p : b.parts)
      if (!p.key.empty()) keyed.push_back(p.key);
    // Keys of the unnamed fields part, so that the settings part leaves them alone.
    std::span<const DocField> unnamed_fields;
    for (const DocPart& p : b.parts)
      if (p.key.empty() && p.kind == DocPartKind::Fields) unnamed_fields = p.fields;
    bool has_settings = false;
    for (const DocPart& p : b.parts) {
      if (!p.key.empty()) {
        const DocumentNode* sub = node.Find(p.key);
        if (!sub) continue;
        if (p.kind == DocPartKind::List)
          List(b, p, *sub);
        else if (p.kind == DocPartKind::Entries)
          Entries(b, p, *sub);
        continue;
      }
      if (p.kind == DocPartKind::Settings) {
        has_settings = true;
        Settings(p, node, keyed, unnamed_fields, record);
      } else if (p.kind == DocPartKind::Fields) {
        size_t base = p.base(y);
        if (!base) continue;
        if (has_settings) {
          std::vector<std::string_view> skip = keyed;
          ApplyFields(p.fields, FieldsOnly(node, p.fields), y.image.data() + base, record, 0, skip);
        } else {
          ApplyFields(p.fields, node, y.image.data() + base, record, 0, keyed);
        }
      }
    }
  }

  static DocumentNode FieldsOnly(const DocumentNode& node, std::span<const DocField> fields) {
    DocumentNode out = DocumentNode::Map();
    for (const DocumentEntry& e : node.entries)
      for (const DocField& f : fields)
        if (f.key == e.key) out.entries.push_back(e);
    return out;
  }

  void Run(const DocumentNode& root) {
    // The raw bytes first: every field and record is written over them.
    if (const DocumentNode* raw = root.Find("raw")) {
      ListRaws(*raw);
      if (same_class) {
        raw_xor.assign(y.image.size(), 0);
        ApplyRaw(*raw, raw_xor.data(), raw_xor.size(), "raw", true);
      }
      if (same_class && source_model == model) {
        for (size_t i = 0; i < raw_xor.size(); ++i) y.image[i] ^= raw_xor[i];
      } else if (same_class) {
        // The raw bytes tell how the codeplug differed from its own model's template: those
        // bytes go over the target's template as they were; the target keeps its model string.
        const Codeplug source_template = DocumentTemplate(ws, source_model);
        for (size_t i = 0; i < raw_xor.size() && i < source_template.image.size(); ++i)
          if (raw_xor[i] && (i < kModelStringOffset || i >= kModelStringOffset + 16))
            y.image[i] = source_template.image[i] ^ raw_xor[i];
      } else if (std::any_of(raw->entries.begin(), raw->entries.end(),
                             [](const DocumentEntry& e) { return !FindDocBlock(e.key) && HasExplicit(e.value); })) {
        Note(raw, "raw",
             FormatText(VT("CodeplugDocument",
                           "bytes no field names are not carried: they belong to the image layout of the %1"),
                        {ModelName(source_model)}));
      }
    }
    const DocBlock* basic = FindDocBlock("basic");
    if (const DocumentNode* n = root.Find("basic")) {
      if (same_class)
        Block(*basic, *n);
      else if (HasExplicit(*n))
        Note(n, "basic",
             FormatText(
                 VT("CodeplugDocument", "the radio's bands and identity are not carried; the %1 template's are used"),
                 {ModelName(model)}));
    }
    for (const DocBlock& b : DocumentBlocks()) {
      const DocumentNode* node = root.Find(b.key);
      if (!node) continue;
      if (!b.present(y)) {
        if (HasExplicit(*node))
          Loss(node, std::string(b.noun), [&] {
            return FormatText(VT("CodeplugDocument", "the %1 has no %2 block; not carried"), {ModelName(model), b.key});
          });
        continue;
      }
      for (const DocPart& p : b.parts) {
        if (p.kind != DocPartKind::List) continue;
        const DocumentNode* list =
            p.key.empty() ? node : (node->kind == DocumentNode::Kind::Map ? node->Find(p.key) : nullptr);
        if (!list) continue;
        if (list->kind != DocumentNode::Kind::List) {
          Error(list, std::string(b.noun),
                FormatText(VT("CodeplugDocument", "expected a list of %1"), {NounText(p.noun, true)}));
          continue;
        }
        Prepare(p, *list);
      }
    }
    for (const DocBlock& b : DocumentBlocks())
      for (const DocPart& p : b.parts)
        if (p.kind == DocPartKind::List && p.target && p.base(y)) NamesFrom(p);
    for (const DocBlock& b : DocumentBlocks()) {
      if (b.key == "basic") continue;
      const DocumentNode* node = root.Find(b.key);
      if (!node || !b.present(y)) continue;
      lenient = std::find(lenient_keys.begin(), lenient_keys.end(), b.key) != lenient_keys.end();
      Block(b, *node);
    }
    lenient = false;
  }
};

}  // namespace

BuildResult BuildCodeplugDocument(const DocumentNode& document, const TemplateStore& templates,
                                  const BuildOptions& options) {
  BuildResult result;
  auto fail = [&](const DocumentNode* at, std::string message) {
    result.errors.push_back({at ? at->line : 0, at ? at->column : 0, "", std::move(message)});
    return result;
  };
  if (document.kind != DocumentNode::Kind::Map)
    return fail(&document,
                VT("CodeplugDocument", "a codeplug document is a map of blocks (model, channels, zones ...)"));
  for (const DocumentEntry& e : document.entries) {
    if (e.key == "version" || e.key == "model" || e.key == "raw" || FindDocBlock(e.key)) continue;
    DocumentNode at;
    at.line = e.line;
    at.column = e.column;
    std::string known;
    for (const DocBlock& b : DocumentBlocks()) known += (known.empty() ? "" : ", ") + std::string(b.key);
    return fail(&at,
                FormatText(VT("CodeplugDocument", "unknown key \"%1\"; a document holds version, model, %2 and raw"),
                           {e.key, known}));
  }
  if (const DocumentNode* v = document.Find("version")) {
    if (v->kind != DocumentNode::Kind::Scalar || v->text != std::to_string(kDocumentVersion))
      return fail(v, FormatText(VT("CodeplugDocument", "this program reads documents of version %1"),
                                {std::to_string(kDocumentVersion)}));
  }
  int doc_model = kNoModel;
  const DocumentNode* model_node = document.Find("model");
  if (model_node) {
    doc_model = model_node->kind == DocumentNode::Kind::Scalar ? ModelFromName(model_node->text) : kNoModel;
    if (!doc_model)
      return fail(model_node, FormatText(VT("CodeplugDocument",
                                            "unknown model \"%1\"; the models are MD380, MD390, MD-UV380, "
                                            "MD-UV390, MD9600, MD2017, DM1701, TP660"),
                                         {model_node->text}));
  }
  int model = options.model;
  if (options.onto) {
    if (!options.onto->loaded()) return fail(nullptr, VT("CodeplugDocument", "nothing to build onto"));
    if (model && model != options.onto->model)
      return fail(nullptr, FormatText(VT("CodeplugDocument", "the codeplug to build onto is an %1 codeplug, not an %2"),
                                      {ModelName(options.onto->model), ModelName(model)}));
    model = options.onto->model;
  }
  if (doc_model && model && doc_model != model && !options.convert)
    return fail(model_node, FormatText(VT("CodeplugDocument",
                                          "the document is for the %1, not the %2 (convert moves a "
                                          "codeplug to another model)"),
                                       {ModelName(doc_model), ModelName(model)}));
  if (!model) model = doc_model;
  if (!model) {
    result.model_missing = true;
    return fail(nullptr, VT("CodeplugDocument",
                            "the document names no model: add \"model: MD-UV390\" (or the radio's model) or give one"));
  }
  result.model = model;

  // Building onto a codeplug: its document with the given blocks put in place of its own.
  DocumentNode merged;
  const DocumentNode* root = &document;
  std::vector<std::string> lenient_keys;
  if (options.onto) {
    merged = ExportCodeplugDocument(*options.onto, templates);
    for (DocumentEntry& e : merged.entries) {
      if (e.key == "version" || e.key == "model") continue;
      if (const DocumentNode* given = document.Find(e.key))
        e.value = *given;
      else
        lenient_keys.push_back(e.key);
    }
    for (const DocumentEntry& e : document.entries)
      if (!merged.Find(e.key)) merged.entries.push_back(e);
    root = &merged;
  }

  Builder b(templates, options, model, doc_model ? doc_model : model);
  b.lenient_keys = std::move(lenient_keys);
  b.Run(*root);
  result.notes = std::move(b.notes);
  result.warnings = std::move(b.warnings);
  if (!b.errors.empty()) {
    result.errors = std::move(b.errors);
    result.errors_left_out = b.errors_left_out;
    return result;
  }
  if (b.y.image.size() == kSmallImageSize) StoreSuffixCrc(b.y.image);
  result.image = std::move(b.y.image);
  result.ok = true;
  return result;
}

std::string BuildResult::MoreErrorsText() const {
  return errors_left_out ? FormatText(VT("CodeplugDocument", "... and %1 more"), {std::to_string(errors_left_out)})
                         : std::string();
}

namespace {

// How many items of a list a reading takes: one more than any model's block holds, so that the
// build can name the first record too many for the document's model; one more than that ends
// the reading, as no model could take the document.
size_t DocumentListBound(const std::vector<std::string_view>& path) {
  struct Bound {
    std::vector<std::string> path;
    size_t items;
  };
  static const std::vector<Bound> bounds = [] {
    std::vector<Bound> out;
    auto raise = [&](std::vector<std::string> path, size_t items) {
      for (Bound& b : out)
        if (b.path == path) {
          b.items = std::max(b.items, items);
          return;
        }
      out.push_back({std::move(path), items});
    };
    for (int model = kMD380; model <= kTP660; ++model) {
      Codeplug s;
      s.model = model;
      s.image.assign(ImageSizeForModel(model), 0);
      ComputeBlockMap(s);
      for (const DocBlock& b : DocumentBlocks())
        for (const DocPart& p : b.parts) {
          if (p.kind != DocPartKind::List || !p.base(s)) continue;
          std::vector<std::string> at{std::string(b.key)};
          if (!p.key.empty()) at.emplace_back(p.key);
          raise(at, static_cast<size_t>(p.count(s)) + 1);
          for (const DocMembers& m : p.members) {
            std::vector<std::string> member = at;
            member.emplace_back();
            member.emplace_back(m.key);
            raise(member, (m.uv_only && !IsUvClass(model) ? 0 : Layout(s, p, m).positions.size()) + 1);
          }
        }
    }
    return out;
  }();
  for (const Bound& b : bounds)
    if (b.path.size() == path.size() && std::equal(b.path.begin(), b.path.end(), path.begin())) return b.items;
  return 16;  // a list where a document holds none: the build says so
}

// Where a UTF-8 text breaks (its byte offset), and whether it holds a valid sequence of more
// than one byte before or after: then it is UTF-8 with a broken byte, not 8-bit text.
struct Utf8Check {
  size_t first_invalid = std::string_view::npos;
  bool multibyte = false;
};
Utf8Check CheckUtf8(std::string_view t) {
  Utf8Check c;
  const auto* p = reinterpret_cast<const unsigned char*>(t.data());
  for (size_t i = 0; i < t.size();) {
    unsigned char b = p[i];
    size_t len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    bool ok = len > 0 && i + len <= t.size();
    for (size_t k = 1; ok && k < len; ++k) ok = (p[i + k] & 0xC0) == 0x80;
    if (ok && len > 1) {
      uint32_t cp = b & (0x7F >> len);
      for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (p[i + k] & 0x3F);
      ok = !((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
             (cp >= 0xD800 && cp <= 0xDFFF));
    }
    if (!ok) {
      if (c.first_invalid == std::string_view::npos) c.first_invalid = i;
      ++i;
      continue;
    }
    c.multibyte = c.multibyte || len > 1;
    i += len;
  }
  return c;
}

}  // namespace

BuildResult BuildCodeplugDocumentText(std::string_view text, const TemplateStore& templates,
                                      const BuildOptions& options) {
  BuildResult r;
  // A document is UTF-8; one saved by an editor of 8-bit text is read as Windows-1252. A UTF-8
  // text with a broken byte is an error there: reading it all as 8-bit text would turn every
  // other letter beyond ASCII into nonsense.
  std::string_view body = text.substr(text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0);
  if (body.substr(0, 2) != "\xFF\xFE" && body.substr(0, 2) != "\xFE\xFF") {
    Utf8Check check = CheckUtf8(body);
    if (check.first_invalid != std::string_view::npos && check.multibyte) {
      uint32_t line = 1, column = 1;
      for (size_t i = 0; i < check.first_invalid; ++i) {
        unsigned char c = static_cast<unsigned char>(body[i]);
        if (c == '\n') {
          ++line;
          column = 1;
        } else if ((c & 0xC0) != 0x80) {
          ++column;
        }
      }
      char byte[8];
      std::snprintf(byte, sizeof byte, "0x%02x", static_cast<unsigned char>(body[check.first_invalid]));
      r.errors.push_back(
          {line, column, "",
           FormatText(VT("CodeplugDocument", "byte %1 is not UTF-8 (the document is UTF-8 elsewhere)"), {byte})});
      return r;
    }
  }
  // UTF-8 is read as it is; anything else is decoded first.
  std::string decoded;
  std::string_view utf8 = body;
  if (!IsValidUtf8(body)) {
    decoded = DecodeText8(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    utf8 = decoded;
  }
  DocumentLimits limits;
  limits.list_bound = DocumentListBound;
  DocumentParseResult parsed = ParseDocument(utf8, limits);
  if (!parsed.ok) {
    // The problem's place is the error's own; its text is the message alone.
    r.errors.push_back({parsed.line, parsed.column, "", parsed.line ? parsed.message : parsed.error});
    return r;
  }
  return BuildCodeplugDocument(parsed.root, templates, options);
}

}  // namespace varnholt
