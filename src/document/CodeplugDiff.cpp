#include "document/CodeplugDiff.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <unordered_map>

#include "document/CodeplugDocument.h"
#include "document/DocumentFields.h"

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
      return head + (field.empty() ? "" : " " + field) + " added";
    case Kind::Removed:
      return head + (field.empty() ? "" : " " + field) + " removed";
    case Kind::Moved:
      return head + " moved from " + before + " to " + after;
    case Kind::MemberAdded:
      return head + ": + " + after;
    case Kind::MemberRemoved:
      return head + ": - " + before;
  }
  return head;
}

namespace {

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

struct Diff {
  std::vector<Difference>& out;
  const DocumentNode& defaults_a;
  const DocumentNode& defaults_b;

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

  // Field by field; a field one side leaves out has that side's default.
  void Fields(const std::string& block, const std::string& record, const DocumentNode* a, const DocumentNode* b,
              const DocumentNode* da, const DocumentNode* db, int ia, int ib, std::span<const std::string_view> skip) {
    for (std::string_view key : Keys({a, b, da, db}, skip)) {
      const DocumentNode* va = Get(a, key);
      if (!va) va = Get(da, key);
      const DocumentNode* vb = Get(b, key);
      if (!vb) vb = Get(db, key);
      if (Same(va, vb)) continue;
      Add({Difference::Kind::Changed, block, record, std::string(key), Render(va), Render(vb), ia, ib});
    }
  }

  void Entries(const std::string& block, const std::string& prefix, const DocumentNode* a, const DocumentNode* b,
               const DocumentNode* da, const DocumentNode* db, const DocPart& p) {
    std::vector<std::string_view> labels = Keys({a, b, da, db});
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
      if (p.fields.size() == 1 && (!va || !va->is_map()) && (!vb || !vb->is_map())) {
        if (!Same(va, vb))
          Add({Difference::Kind::Changed, block, record, std::string(p.fields[0].key), Render(va), Render(vb), index,
               index});
        continue;
      }
      Fields(block, record, ea, eb, dea, deb, index, index, {});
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

  void Members(const std::string& block, const std::string& record, std::string_view key, const DocumentNode* a,
               const DocumentNode* b, int ia, int ib) {
    std::vector<std::string> la, lb;
    if (a && a->is_list())
      for (const DocumentNode& n : a->items) la.push_back(Render(&n));
    if (b && b->is_list())
      for (const DocumentNode& n : b->items) lb.push_back(Render(&n));
    if (la == lb) return;
    // Members taken away and added, counted like bags; a list that only changed its order is
    // shown whole.
    std::unordered_map<std::string, int> count;
    for (const std::string& m : lb) ++count[m];
    bool any = false;
    for (const std::string& m : la) {
      if (count[m] > 0) {
        --count[m];
        continue;
      }
      any = true;
      Add({Difference::Kind::MemberRemoved, block, record, std::string(key), m, "", ia, ib});
    }
    count.clear();
    for (const std::string& m : la) ++count[m];
    for (const std::string& m : lb) {
      if (count[m] > 0) {
        --count[m];
        continue;
      }
      any = true;
      Add({Difference::Kind::MemberAdded, block, record, std::string(key), "", m, ia, ib});
    }
    if (!any)
      Add({Difference::Kind::Changed, block, record, std::string(key) + " order", Render(a), Render(b), ia, ib});
  }

  void List(const std::string& block, const DocPart& p, const DocumentNode* a, const DocumentNode* b,
            const DocumentNode* da, const DocumentNode* db) {
    static const DocumentNode kEmpty = DocumentNode::List();
    if (!a || !a->is_list()) a = &kEmpty;
    if (!b || !b->is_list()) b = &kEmpty;
    std::vector<std::string> la = Labels(p, a), lb = Labels(p, b);
    const size_t na = la.size(), nb = lb.size();
    std::vector<int> pair_of_a(na, -1), pair_of_b(nb, -1);
    std::unordered_map<std::string, int> where_b;
    where_b.reserve(nb * 2);
    for (size_t j = 0; j < nb; ++j) where_b.emplace(lb[j], static_cast<int>(j));
    for (size_t i = 0; i < na; ++i) {
      auto it = where_b.find(la[i]);
      if (it != where_b.end()) {
        pair_of_a[i] = it->second;
        pair_of_b[static_cast<size_t>(it->second)] = static_cast<int>(i);
      }
    }
    // Then by position: a record renamed in place.
    std::vector<bool> by_position(na, false);
    for (size_t i = 0; i < std::min(na, nb); ++i)
      if (pair_of_a[i] < 0 && pair_of_b[i] < 0) {
        pair_of_a[i] = static_cast<int>(i);
        pair_of_b[i] = static_cast<int>(i);
        by_position[i] = true;
      }
    // Moved: the matched records outside the longest run that kept its order.
    std::vector<int> seq;  // B indices in A order
    std::vector<size_t> seq_a;
    for (size_t i = 0; i < na; ++i)
      if (pair_of_a[i] >= 0) {
        seq.push_back(pair_of_a[i]);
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
    for (size_t k = 0; k < seq.size(); ++k) {
      const size_t i = seq_a[k];
      const size_t j = static_cast<size_t>(seq[k]);
      const DocumentNode& ra = a->items[i];
      const DocumentNode& rb = b->items[j];
      const std::string record = noun + " " + Quoted(la[i]);
      const int ia = static_cast<int>(i), ib = static_cast<int>(j);
      if (!stays[k] && !by_position[i] && i != j)
        Add({Difference::Kind::Moved, block, record, "", std::to_string(i + 1), std::to_string(j + 1), ia, ib});
      if (Same(&ra, &rb) && da == db) continue;
      std::string name_a = NameOf(p, ra), name_b = NameOf(p, rb);
      if (name_a != name_b)
        Add({Difference::Kind::Changed, block, record, std::string(p.name_key), Quoted(name_a), Quoted(name_b), ia,
             ib});
      const DocumentNode* ma = ra.is_map() ? &ra : nullptr;
      const DocumentNode* mb = rb.is_map() ? &rb : nullptr;
      Fields(block, record, ma, mb, da, db, ia, ib, skip);
      for (const DocMembers& m : p.members) Members(block, record, m.key, Get(ma, m.key), Get(mb, m.key), ia, ib);
      const DocumentNode* raw_a = Get(ma, "raw");
      const DocumentNode* raw_b = Get(mb, "raw");
      if (!Same(raw_a, raw_b))
        Add({Difference::Kind::Changed, block, record, "raw", raw_a ? Render(raw_a) : "{}",
             raw_b ? Render(raw_b) : "{}", ia, ib});
    }
    for (size_t i = 0; i < na; ++i)
      if (pair_of_a[i] < 0)
        Add({Difference::Kind::Removed, block, noun + " " + Quoted(la[i]), "", "", "", static_cast<int>(i), -1});
    for (size_t j = 0; j < nb; ++j)
      if (pair_of_b[j] < 0)
        Add({Difference::Kind::Added, block, noun + " " + Quoted(lb[j]), "", "", "", -1, static_cast<int>(j)});
  }

  void Block(const DocBlock& b, const DocumentNode* na, const DocumentNode* nb) {
    const std::string key(b.key);
    const DocumentNode* da = defaults_a.Find(b.key);
    const DocumentNode* db = defaults_b.Find(b.key);
    if (!na && !nb) return;
    if (!na || !nb) {
      Add({na ? Difference::Kind::Removed : Difference::Kind::Added, key, std::string(b.noun), "", "", "", -1, -1});
      return;
    }
    if (b.parts.size() == 1 && b.parts[0].key.empty()) {
      const DocPart& p = b.parts[0];
      if (p.kind == DocPartKind::List) {
        List(key, p, na, nb, da, db);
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
    Fields(key, std::string(b.noun), na, nb, da, db, -1, -1, keyed);
    for (const DocPart& p : b.parts) {
      if (p.key.empty()) continue;
      if (p.kind == DocPartKind::List)
        List(key, p, Get(na, p.key), Get(nb, p.key), Get(da, p.key), Get(db, p.key));
      else if (p.kind == DocPartKind::Entries)
        Entries(key, std::string(b.noun) + " " + std::string(p.key), Get(na, p.key), Get(nb, p.key), Get(da, p.key),
                Get(db, p.key), p);
    }
  }
};

// The top-level raw entries as XOR bytes over a whole image.
std::vector<uint8_t> ExpandRaw(const DocumentNode* raw, size_t size) {
  std::vector<uint8_t> out(size, 0);
  if (!raw || !raw->is_map()) return out;
  auto hex = [](char c) {
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                  : 0;
  };
  for (const DocumentEntry& e : raw->entries) {
    size_t off = std::strtoul(e.key.c_str(), nullptr, 0);
    const DocumentNode* bytes = e.value.is_map() ? e.value.Find("bytes") : &e.value;
    if (!bytes || !bytes->is_scalar()) continue;
    size_t stride = 0, count = 1;
    if (e.value.is_map()) {
      const DocumentNode* s = e.value.Find("stride");
      const DocumentNode* c = e.value.Find("count");
      stride = s ? std::strtoul(s->text.c_str(), nullptr, 0) : 0;
      count = c ? std::strtoul(c->text.c_str(), nullptr, 0) : 1;
    }
    const size_t n = bytes->text.size() / 2;
    for (size_t k = 0; k < count; ++k)
      for (size_t i = 0; i < n; ++i) {
        size_t at = off + k * stride + i;
        if (at < size) out[at] = static_cast<uint8_t>(hex(bytes->text[2 * i]) << 4 | hex(bytes->text[2 * i + 1]));
      }
  }
  return out;
}

std::string Hex(const uint8_t* p, size_t n) {
  static const char kHex[] = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; ++i) {
    s += kHex[p[i] >> 4];
    s += kHex[p[i] & 15];
  }
  return s;
}

int ModelOf(const DocumentNode& doc) {
  const DocumentNode* m = doc.Find("model");
  return m && m->is_scalar() ? ModelFromName(m->text) : kNoModel;
}

}  // namespace

std::vector<Difference> DiffDocuments(const DocumentNode& a, const DocumentNode& b, const TemplateStore& templates) {
  std::vector<Difference> out;
  const int ma = ModelOf(a), mb = ModelOf(b);
  if (ma != mb) out.push_back({Difference::Kind::Changed, "model", "", "", ModelName(ma), ModelName(mb), -1, -1});
  DocumentNode da = DocumentDefaults(ma, templates);
  DocumentNode db = ma == mb ? DocumentNode{} : DocumentDefaults(mb, templates);
  Diff d{out, da, ma == mb ? da : db};
  for (const DocBlock& b_ : DocumentBlocks()) d.Block(b_, a.Find(b_.key), b.Find(b_.key));
  // The raw bytes of the same model compared byte by byte; in runs of at most 16 bytes.
  if (ma == mb && IsKnownModel(ma)) {
    const size_t size = ImageSizeForModel(ma);
    std::vector<uint8_t> ra = ExpandRaw(a.Find("raw"), size), rb = ExpandRaw(b.Find("raw"), size);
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
