#include "document/CodeplugDiff.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <unordered_map>

#include "codeplug/References.h"
#include "codeplug/SettingTable.h"
#include "document/CodeplugDocument.h"
#include "document/DocumentFields.h"
#include "support/Translate.h"

namespace varnholt {

const char* DifferenceKindName(Difference::Kind kind) {
  switch (kind) {
    case Difference::Kind::Changed:
      return "changed";
    case Difference::Kind::Added:
      return "added";
    case Difference::Kind::Removed:
      return "removed";
    case Difference::Kind::Moved:
      return "moved";
    case Difference::Kind::MemberAdded:
      return "member added";
    case Difference::Kind::MemberRemoved:
      return "member removed";
  }
  return "";
}

std::string Difference::Text() const {
  std::string head = record.empty() ? block : record;
  switch (kind) {
    case Kind::Changed:
      return head + ": " + (field.empty() ? "" : field + " ") + before + " -> " + after;
    case Kind::Added:
      return FormatText(VT("CodeplugDiff", "%1 added"), {field.empty() ? head : head + " " + field});
    case Kind::Removed:
      return FormatText(VT("CodeplugDiff", "%1 removed"), {field.empty() ? head : head + " " + field});
    case Kind::Moved:
      return FormatText(VT("CodeplugDiff", "%1 moved from %2 to %3"), {head, before, after});
    case Kind::MemberAdded:
      return head + ": + " + after;
    case Kind::MemberRemoved:
      return head + ": - " + before;
  }
  return head;
}

namespace {

std::string Hex(const uint8_t* p, size_t n) {
  static const char kHex[] = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; ++i) {
    s += kHex[p[i] >> 4];
    s += kHex[p[i] & 15];
  }
  return s;
}

// A value as the document writes it, on one line; texts in double quotes.
void Render(std::string& out, const DocumentNode& n) {
  switch (n.kind) {
    case DocumentNode::Kind::Null:
      out += "null";
      return;
    case DocumentNode::Kind::Scalar:
      if (n.quoted) {
        out += '"';
        out += n.text;
        out += '"';
      } else {
        out += n.text;
      }
      return;
    case DocumentNode::Kind::List:
      out += '[';
      for (size_t i = 0; i < n.items.size(); ++i) {
        if (i) out += ", ";
        Render(out, n.items[i]);
      }
      out += ']';
      return;
    case DocumentNode::Kind::Map:
      out += '{';
      for (size_t i = 0; i < n.entries.size(); ++i) {
        if (i) out += ", ";
        out += n.entries[i].key;
        out += ": ";
        Render(out, n.entries[i].value);
      }
      out += '}';
      return;
  }
}

std::string Render(const DocumentNode* n) {
  if (!n) return "(none)";
  std::string s;
  Render(s, *n);
  return s;
}

bool Same(const DocumentNode* a, const DocumentNode* b) {
  if (!a || !b) return a == b;
  return *a == *b;
}

// Hexadecimal digits as bytes; false when they are not.
bool HexToBytes(std::string_view text, std::vector<uint8_t>& out) {
  auto hex = [](char c) {
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                  : -1;
  };
  if (text.size() % 2) return false;
  out.clear();
  for (size_t i = 0; i < text.size(); i += 2) {
    int hi = hex(text[i]), lo = hex(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<uint8_t>(hi << 4 | lo));
  }
  return true;
}

std::optional<size_t> OffsetOf(const std::string& key) {
  if (key.size() < 3 || key[0] != '0' || (key[1] != 'x' && key[1] != 'X')) return std::nullopt;
  char* end = nullptr;
  unsigned long long v = std::strtoull(key.c_str() + 2, &end, 16);
  if (*end != 0 || v > 0xFFFFFFFFull) return std::nullopt;
  return static_cast<size_t>(v);
}

// The raw entries of a map ({offset: hex} or {offset: {bytes, stride, count}}), XORed into
// `out`; entries that are not offsets (the lists' shared bits) and bytes beyond it are skipped.
void ExpandRawInto(const DocumentNode* raw, std::vector<uint8_t>& out) {
  if (!raw || !raw->is_map()) return;
  std::vector<uint8_t> bytes;
  for (const DocumentEntry& e : raw->entries) {
    std::optional<size_t> off = OffsetOf(e.key);
    if (!off) continue;
    const DocumentNode* value = e.value.is_map() ? e.value.Find("bytes") : &e.value;
    if (!value || !value->is_scalar() || !HexToBytes(value->text, bytes)) continue;
    size_t stride = 0, count = 1;
    if (e.value.is_map()) {
      const DocumentNode* st = e.value.Find("stride");
      const DocumentNode* ct = e.value.Find("count");
      stride = st ? std::strtoul(st->text.c_str(), nullptr, 0) : 0;
      count = ct ? std::strtoul(ct->text.c_str(), nullptr, 0) : 1;
    }
    for (size_t k = 0; k < count; ++k)
      for (size_t i = 0; i < bytes.size(); ++i) {
        size_t at = *off + k * stride + i;
        if (at < out.size()) out[at] ^= bytes[i];
      }
  }
}

constexpr size_t kLargestView = 512;  // bytes of the largest record with its extension

// Non-zero bytes as {0x0d: "80"}.
std::string RenderBytes(const std::vector<uint8_t>& bytes) {
  std::string out = "{";
  size_t i = 0;
  while (i < bytes.size()) {
    if (!bytes[i]) {
      ++i;
      continue;
    }
    size_t start = i;
    while (i < bytes.size() && bytes[i]) ++i;
    char key[32];
    std::snprintf(key, sizeof key, "0x%02zx", start);
    out += (out.size() > 1 ? ", " : "") + std::string(key) + ": \"" + Hex(bytes.data() + start, i - start) + "\"";
  }
  return out + "}";
}

int ModelOf(const DocumentNode& doc) {
  const DocumentNode* m = doc.Find("model");
  return m && m->is_scalar() ? ModelFromName(m->text) : kNoModel;
}

// Whether a model's documents have a key among a block's settings and unnamed fields, or among
// a part's fields.
bool SettingOrFieldOf(const DocBlock& b, std::string_view key, int model) {
  for (const DocPart& p : b.parts) {
    if (!p.key.empty()) continue;
    if (p.kind == DocPartKind::Settings) {
      const SettingDef* d = FindSetting(p.settings(model), key);
      if (d && SettingApplies(*d, model) && !d->read_only) return true;
    } else if (p.kind == DocPartKind::Fields) {
      for (const DocField& f : p.fields)
        if (f.key == key && DocFieldApplies(f, model)) return true;
    }
  }
  return false;
}
bool FieldOf(const DocPart& p, std::string_view key, int model) {
  for (const DocField& f : p.fields)
    if (f.key == key && DocFieldApplies(f, model)) return true;
  return false;
}
const DocField* ReferenceField(const DocPart* p, std::string_view key) {
  if (!p) return nullptr;
  for (const DocField& f : p->fields)
    if (f.key == key && f.kind == DocKind::Reference) return &f;
  return nullptr;
}

struct Diff {
  std::vector<Difference>& out;
  const DocumentNode& defaults_a;
  const DocumentNode& defaults_b;
  int model_a = kNoModel, model_b = kNoModel;
  const DocumentNode* raw_a = nullptr;  // the documents' top-level raw, for the lists' shared bits
  const DocumentNode* raw_b = nullptr;
  // Records of A renamed in B, by reference target: A's label -> B's label. A reference to a
  // renamed record is the same reference.
  std::array<std::unordered_map<std::string, std::string>, 8> renamed;

  bool SameModel() const { return model_a == model_b; }

  void Add(Difference d) { out.push_back(std::move(d)); }

  // Keys of up to four maps, first seen first.
  static std::vector<std::string_view> Keys(std::initializer_list<const DocumentNode*> maps,
                                            std::span<const std::string_view> skip = {}) {
    std::vector<std::string_view> keys;
    for (const DocumentNode* m : maps) {
      if (!m || m->kind != DocumentNode::Kind::Map) continue;
      for (const DocumentEntry& e : m->entries) {
        if (std::find(skip.begin(), skip.end(), e.key) != skip.end()) continue;
        if (std::find(keys.begin(), keys.end(), e.key) == keys.end()) keys.push_back(e.key);
      }
    }
    return keys;
  }

  static const DocumentNode* Get(const DocumentNode* map, std::string_view key) {
    return map && map->kind == DocumentNode::Kind::Map ? map->Find(key) : nullptr;
  }

  // A's reference as B writes it when its record was renamed.
  const DocumentNode* Mapped(const DocumentNode* v, RefTarget target, DocumentNode& scratch) const {
    if (!v || !v->is_scalar()) return v;
    const auto& names = renamed[static_cast<size_t>(target)];
    auto it = names.find(v->text);
    if (it == names.end()) return v;
    scratch = *v;
    scratch.text = it->second;
    return &scratch;
  }

  // Field by field; a field one side leaves out has that side's default. Between models only
  // the fields both have are compared (`common` says which): the model change is said once.
  template <typename Common>
  void Fields(const std::string& block, const std::string& record, const DocumentNode* a, const DocumentNode* b,
              const DocumentNode* da, const DocumentNode* db, int ia, int ib, std::span<const std::string_view> skip,
              const DocPart* part, Common common) {
    for (std::string_view key : Keys({a, b, da, db}, skip)) {
      if (!SameModel() && !common(key)) continue;
      const DocumentNode* va = Get(a, key);
      if (!va) va = Get(da, key);
      const DocumentNode* vb = Get(b, key);
      if (!vb) vb = Get(db, key);
      DocumentNode scratch;
      if (const DocField* f = ReferenceField(part, key)) va = Mapped(va, f->target, scratch);
      if (Same(va, vb)) continue;
      Add({Difference::Kind::Changed, block, record, std::string(key), Render(va), Render(vb), ia, ib});
    }
  }

  // An entry with its defaults filled in, less the fields that have no meaning in its mode (a
  // one-touch entry's text message when it calls).
  static DocumentNode Effective(const DocPart& p, const DocumentNode* given, const DocumentNode* def) {
    DocumentNode e = DocumentNode::Map();
    for (const DocumentNode* m : {given, def})
      if (m && m->is_map())
        for (const DocumentEntry& x : m->entries)
          if (!e.Find(x.key)) e.entries.push_back(x);
    if (std::none_of(p.fields.begin(), p.fields.end(), [](const DocField& f) { return f.applies != nullptr; }))
      return e;
    std::vector<uint8_t> record(std::max<size_t>(p.record_size, 8), 0);
    for (const DocField& f : p.fields)
      if (f.kind != DocKind::Reference)
        if (const DocumentNode* v = e.Find(f.key); v && v->is_scalar()) ParseValue(f, v->text, record.data());
    for (const DocField& f : p.fields)
      if (f.applies && !f.applies(record.data())) e.Remove(f.key);
    return e;
  }

  void Entries(const std::string& block, const std::string& prefix, const DocumentNode* a, const DocumentNode* b,
               const DocumentNode* da, const DocumentNode* db, const DocPart& p) {
    std::vector<std::string_view> labels = Keys({a, b, da, db});
    auto common = [&](std::string_view key) { return FieldOf(p, key, model_a) && FieldOf(p, key, model_b); };
    for (std::string_view label : labels) {
      const DocumentNode* ea = Get(a, label);
      const DocumentNode* eb = Get(b, label);
      const DocumentNode* dea = Get(da, label);
      const DocumentNode* deb = Get(db, label);
      std::string record = prefix + " " + std::string(label);
      int index = -1;
      for (size_t i = 0; i < p.labels.size(); ++i)
        if (p.labels[i] == label) index = static_cast<int>(i);
      if (p.labels.empty()) index = std::atoi(std::string(label).c_str()) - p.first_number;
      const DocumentNode* va = ea ? ea : dea;
      const DocumentNode* vb = eb ? eb : deb;
      auto single = [](const DocumentNode* v) { return !v || !v->is_map() || v->Find("record"); };
      if (p.fields.size() == 1 && single(va) && single(vb)) {
        DocumentNode scratch;
        if (p.fields[0].kind == DocKind::Reference) va = Mapped(va, p.fields[0].target, scratch);
        if (!Same(va, vb))
          Add({Difference::Kind::Changed, block, record, std::string(p.fields[0].key), Render(va), Render(vb), index,
               index});
        continue;
      }
      DocumentNode fa = Effective(p, ea, dea), fb = Effective(p, eb, deb);
      Fields(block, record, &fa, &fb, nullptr, nullptr, index, index, {}, &p, common);
    }
  }

  static std::string NameOf(const DocPart& p, const DocumentNode& item) {
    const DocumentNode* n = item.is_map() ? item.Find(p.name_key) : &item;
    return n && n->is_scalar() ? n->text : std::string();
  }

  static std::vector<std::string> Labels(const DocPart& p, const DocumentNode* list) {
    std::vector<std::string> out;
    if (!list || !list->is_list()) return out;
    std::unordered_map<std::string, int> seen;
    for (const DocumentNode& item : list->items) {
      std::string name = NameOf(p, item);
      int k = ++seen[name];
      out.push_back(k == 1 ? name : name + "#" + std::to_string(k));
    }
    return out;
  }

  static std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

  void Members(const std::string& block, const std::string& record, const DocMembers& m, const DocumentNode* a,
               const DocumentNode* b, int ia, int ib) {
    const ReferenceHolder* holder = HolderByName(m.holder);
    std::vector<std::string> la, lb;
    if (a && a->is_list())
      for (const DocumentNode& n : a->items) {
        DocumentNode scratch;
        la.push_back(Render(holder ? Mapped(&n, holder->target, scratch) : &n));
      }
    if (b && b->is_list())
      for (const DocumentNode& n : b->items) lb.push_back(Render(&n));
    if (la == lb) return;
    const std::string key(m.key);
    // Members taken away and added, counted like bags; a list that only changed its order is
    // shown whole.
    std::unordered_map<std::string, int> count;
    for (const std::string& x : lb) ++count[x];
    bool any = false;
    for (const std::string& x : la) {
      if (count[x] > 0) {
        --count[x];
        continue;
      }
      any = true;
      Add({Difference::Kind::MemberRemoved, block, record, key, x, "", ia, ib});
    }
    count.clear();
    for (const std::string& x : la) ++count[x];
    for (const std::string& x : lb) {
      if (count[x] > 0) {
        --count[x];
        continue;
      }
      any = true;
      Add({Difference::Kind::MemberAdded, block, record, key, "", x, ia, ib});
    }
    if (!any) {
      std::string before = "[";
      for (size_t i = 0; i < la.size(); ++i) before += (i ? ", " : "") + la[i];
      Add({Difference::Kind::Changed, block, record, key + " order", before + "]", Render(b), ia, ib});
    }
  }

  // The records of two lists paired: by label, then (a record renamed in place) by position.
  struct Pairing {
    std::vector<std::string> la, lb;
    std::vector<int> pair_of_a, pair_of_b;
    std::vector<bool> by_position;
  };
  static Pairing Pair(const DocPart& p, const DocumentNode* a, const DocumentNode* b) {
    Pairing r;
    r.la = Labels(p, a);
    r.lb = Labels(p, b);
    const size_t na = r.la.size(), nb = r.lb.size();
    r.pair_of_a.assign(na, -1);
    r.pair_of_b.assign(nb, -1);
    r.by_position.assign(na, false);
    std::unordered_map<std::string, int> where_b;
    where_b.reserve(nb * 2);
    for (size_t j = 0; j < nb; ++j) where_b.emplace(r.lb[j], static_cast<int>(j));
    for (size_t i = 0; i < na; ++i) {
      auto it = where_b.find(r.la[i]);
      if (it != where_b.end()) {
        r.pair_of_a[i] = it->second;
        r.pair_of_b[static_cast<size_t>(it->second)] = static_cast<int>(i);
      }
    }
    for (size_t i = 0; i < std::min(na, nb); ++i)
      if (r.pair_of_a[i] < 0 && r.pair_of_b[i] < 0) {
        r.pair_of_a[i] = static_cast<int>(i);
        r.pair_of_b[i] = static_cast<int>(i);
        r.by_position[i] = true;
      }
    return r;
  }

  // The records a list renamed, noted before any list that refers to them is compared.
  void NoteRenames(const DocPart& p, const DocumentNode* a, const DocumentNode* b) {
    if (!p.target || !a || !b || !a->is_list() || !b->is_list()) return;
    Pairing r = Pair(p, a, b);
    auto& names = renamed[static_cast<size_t>(*p.target)];
    for (size_t i = 0; i < r.la.size(); ++i)
      if (r.by_position[i]) names.emplace(r.la[i], r.lb[i]);
  }

  // The bits the records of a list share (the document's top-level raw, by block).
  static std::vector<uint8_t> SharedBits(const DocumentNode* raw, const DocBlock& b, const DocPart& p) {
    std::vector<uint8_t> bytes(kLargestView, 0);
    const DocumentNode* node = Get(raw, b.key);
    if (node && !p.key.empty()) node = Get(node, p.key);
    ExpandRawInto(node, bytes);
    return bytes;
  }

  void List(const std::string& block, const DocBlock& bl, const DocPart& p, const DocumentNode* a,
            const DocumentNode* b, const DocumentNode* da, const DocumentNode* db) {
    static const DocumentNode kEmpty = DocumentNode::List();
    if (!a || !a->is_list()) a = &kEmpty;
    if (!b || !b->is_list()) b = &kEmpty;
    const Pairing pairing = Pair(p, a, b);
    const std::vector<std::string>& la = pairing.la;
    const std::vector<std::string>& lb = pairing.lb;
    const size_t na = la.size(), nb = lb.size();
    // Moved: the matched records outside the longest run that kept its order.
    std::vector<int> seq;  // B indices in A order
    std::vector<size_t> seq_a;
    for (size_t i = 0; i < na; ++i)
      if (pairing.pair_of_a[i] >= 0) {
        seq.push_back(pairing.pair_of_a[i]);
        seq_a.push_back(i);
      }
    std::vector<bool> stays(seq.size(), false);
    {
      std::vector<int> tails, tail_at, prev(seq.size(), -1);
      for (size_t k = 0; k < seq.size(); ++k) {
        auto it = std::lower_bound(tails.begin(), tails.end(), seq[k]);
        size_t pos = static_cast<size_t>(it - tails.begin());
        if (it == tails.end()) {
          tails.push_back(seq[k]);
          tail_at.push_back(static_cast<int>(k));
        } else {
          *it = seq[k];
          tail_at[pos] = static_cast<int>(k);
        }
        prev[k] = pos > 0 ? tail_at[pos - 1] : -1;
      }
      for (int k = tail_at.empty() ? -1 : tail_at.back(); k >= 0; k = prev[static_cast<size_t>(k)])
        stays[static_cast<size_t>(k)] = true;
    }
    const std::string noun(p.noun);
    std::vector<std::string_view> skip{p.name_key, "raw"};
    for (const DocMembers& m : p.members) skip.push_back(m.key);
    auto common = [&](std::string_view key) { return FieldOf(p, key, model_a) && FieldOf(p, key, model_b); };
    // Raw bytes say something only between images of one model: a record's own raw bytes over
    // the bits its list's records share.
    const std::vector<uint8_t> shared_a = SameModel() ? SharedBits(raw_a, bl, p) : std::vector<uint8_t>{};
    const std::vector<uint8_t> shared_b = SameModel() ? SharedBits(raw_b, bl, p) : std::vector<uint8_t>{};
    const bool shared_same = shared_a == shared_b;
    for (size_t k = 0; k < seq.size(); ++k) {
      const size_t i = seq_a[k];
      const size_t j = static_cast<size_t>(seq[k]);
      const DocumentNode& ra = a->items[i];
      const DocumentNode& rb = b->items[j];
      const std::string record = noun + " " + Quoted(la[i]);
      const int ia = static_cast<int>(i), ib = static_cast<int>(j);
      if (!stays[k] && !pairing.by_position[i] && i != j)
        Add({Difference::Kind::Moved, block, record, "", std::to_string(i + 1), std::to_string(j + 1), ia, ib});
      if (Same(&ra, &rb) && da == db && shared_same) continue;
      std::string name_a = NameOf(p, ra), name_b = NameOf(p, rb);
      if (name_a != name_b)
        Add({Difference::Kind::Changed, block, record, std::string(p.name_key), Quoted(name_a), Quoted(name_b), ia,
             ib});
      const DocumentNode* ma = ra.is_map() ? &ra : nullptr;
      const DocumentNode* mb = rb.is_map() ? &rb : nullptr;
      Fields(block, record, ma, mb, da, db, ia, ib, skip, &p, common);
      for (const DocMembers& m : p.members) {
        if (m.uv_only && !(IsUvClass(model_a) && IsUvClass(model_b))) continue;
        Members(block, record, m, Get(ma, m.key), Get(mb, m.key), ia, ib);
      }
      if (!SameModel()) continue;
      std::vector<uint8_t> xa = shared_a, xb = shared_b;
      ExpandRawInto(Get(ma, "raw"), xa);
      ExpandRawInto(Get(mb, "raw"), xb);
      if (xa != xb) Add({Difference::Kind::Changed, block, record, "raw", RenderBytes(xa), RenderBytes(xb), ia, ib});
    }
    for (size_t i = 0; i < na; ++i)
      if (pairing.pair_of_a[i] < 0)
        Add({Difference::Kind::Removed, block, noun + " " + Quoted(la[i]), "", "", "", static_cast<int>(i), -1});
    for (size_t j = 0; j < nb; ++j)
      if (pairing.pair_of_b[j] < 0)
        Add({Difference::Kind::Added, block, noun + " " + Quoted(lb[j]), "", "", "", -1, static_cast<int>(j)});
  }

  void Block(const DocBlock& b, const DocumentNode* na, const DocumentNode* nb) {
    const std::string key(b.key);
    const DocumentNode* da = defaults_a.Find(b.key);
    const DocumentNode* db = defaults_b.Find(b.key);
    if (!na && !nb) return;
    if (!na || !nb) {
      // A block that only one of two models has is part of the model change.
      if (SameModel() || (da && db))
        Add({na ? Difference::Kind::Removed : Difference::Kind::Added, key, std::string(b.noun), "", "", "", -1, -1});
      return;
    }
    if (b.parts.size() == 1 && b.parts[0].key.empty()) {
      const DocPart& p = b.parts[0];
      if (p.kind == DocPartKind::List) {
        List(key, b, p, na, nb, da, db);
        return;
      }
      if (p.kind == DocPartKind::Entries) {
        Entries(key, std::string(b.noun), na, nb, da, db, p);
        return;
      }
    }
    std::vector<std::string_view> keyed;
    for (const DocPart& p : b.parts)
      if (!p.key.empty()) keyed.push_back(p.key);
    auto common = [&](std::string_view k) {
      return SettingOrFieldOf(b, k, model_a) && SettingOrFieldOf(b, k, model_b);
    };
    Fields(key, std::string(b.noun), na, nb, da, db, -1, -1, keyed, nullptr, common);
    for (const DocPart& p : b.parts) {
      if (p.key.empty()) continue;
      if (p.kind == DocPartKind::List)
        List(key, b, p, Get(na, p.key), Get(nb, p.key), Get(da, p.key), Get(db, p.key));
      else if (p.kind == DocPartKind::Entries)
        Entries(key, std::string(b.noun) + " " + std::string(p.key), Get(na, p.key), Get(nb, p.key), Get(da, p.key),
                Get(db, p.key), p);
    }
  }
};

}  // namespace

std::vector<Difference> DiffDocuments(const DocumentNode& a, const DocumentNode& b, const TemplateStore& templates) {
  std::vector<Difference> out;
  const int ma = ModelOf(a), mb = ModelOf(b);
  if (ma != mb) out.push_back({Difference::Kind::Changed, "model", "", "", ModelName(ma), ModelName(mb), -1, -1});
  DocumentNode da = DocumentDefaults(ma, templates);
  DocumentNode db = ma == mb ? DocumentNode{} : DocumentDefaults(mb, templates);
  Diff d{out, da, ma == mb ? da : db, ma, mb, a.Find("raw"), b.Find("raw"), {}};
  // Renamed records first: a zone that names a renamed channel names the same channel.
  for (const DocBlock& bl : DocumentBlocks())
    for (const DocPart& p : bl.parts) {
      if (p.kind != DocPartKind::List) continue;
      const DocumentNode* la = p.key.empty() ? a.Find(bl.key) : Diff::Get(a.Find(bl.key), p.key);
      const DocumentNode* lb = p.key.empty() ? b.Find(bl.key) : Diff::Get(b.Find(bl.key), p.key);
      d.NoteRenames(p, la, lb);
    }
  for (const DocBlock& bl : DocumentBlocks()) d.Block(bl, a.Find(bl.key), b.Find(bl.key));
  // The raw bytes of one model compared byte by byte, in runs of at most 16 bytes. Bytes of a
  // record in use on either side belong to that record: a record newly in use is "added", not
  // a change of the bytes it held unused.
  if (ma == mb && IsKnownModel(ma)) {
    const size_t size = ImageSizeForModel(ma);
    std::vector<uint8_t> ra(size, 0), rb(size, 0);
    ExpandRawInto(a.Find("raw"), ra);
    ExpandRawInto(b.Find("raw"), rb);
    Codeplug layout;
    layout.model = ma;
    layout.image.assign(size, 0);
    ComputeBlockMap(layout);
    for (const DocBlock& bl : DocumentBlocks())
      for (const DocPart& p : bl.parts) {
        if (p.kind != DocPartKind::List || !p.base(layout)) continue;
        auto count = [&](const DocumentNode& doc) {
          const DocumentNode* l = p.key.empty() ? doc.Find(bl.key) : Diff::Get(doc.Find(bl.key), p.key);
          return l && l->is_list() ? l->items.size() : 0;
        };
        const size_t used = std::min(std::max(count(a), count(b)), static_cast<size_t>(p.count(layout)));
        auto clear = [&](size_t from, size_t length) {
          for (size_t k = from; k < from + length && k < size; ++k) ra[k] = rb[k] = 0;
        };
        clear(p.base(layout), used * p.record_size);
        if (p.extension_base && p.extension_base(layout)) clear(p.extension_base(layout), used * p.extension_size);
      }
    size_t i = 0;
    while (i < size) {
      if (ra[i] == rb[i]) {
        ++i;
        continue;
      }
      size_t start = i;
      while (i < size && i - start < 16 && ra[i] != rb[i]) ++i;
      char key[24];
      std::snprintf(key, sizeof key, "0x%06zx", start);
      out.push_back({Difference::Kind::Changed, "raw", "raw", key, Hex(ra.data() + start, i - start),
                     Hex(rb.data() + start, i - start), -1, -1});
    }
  }
  return out;
}

std::vector<Difference> DiffCodeplugs(const Codeplug& a, const Codeplug& b, const TemplateStore& templates) {
  if (a.model == b.model && a.image == b.image) return {};
  return DiffDocuments(ExportCodeplugDocument(a, templates), ExportCodeplugDocument(b, templates), templates);
}

}  // namespace varnholt
