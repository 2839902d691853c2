// How each block of the image appears in a codeplug document, declared as tables over the
// blocks' own field tables (ChannelBlock.h, ContactBlock.h ... and the setting tables). A row
// names a field's document key and the kind of value the document shows for it: a switch as
// true/false, a list by its captions, a frequency in MHz, a tone as "88.5" / "D023N" / "D023I" /
// "none", a reference by the name of the record it points at. Every kind also takes the stored
// number ("0x..." or decimal), so a value no caption describes is still carried exactly.
//
// A block of the document is a map or a list; its parts are settings (SettingDef tables), a
// fixed record of fields, numbered fixed entries, or a packed list of named records. To show a
// new field, add a row to its block's table below (DocumentFields.cpp); the export, the build,
// the differences and the conversion all follow the tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codeplug/ChannelBlock.h"
#include "codeplug/Codeplug.h"
#include "codeplug/FieldTable.h"
#include "codeplug/References.h"
#include "codeplug/SettingTable.h"

namespace varnholt {

enum class DocKind : uint8_t {
  Bool,       // true / false; `invert`: a stored 0 is true
  Number,     // decimal; shown = stored + bias
  Choice,     // a caption of `choices`
  Frequency,  // four BCD bytes, MHz with five decimals
  Tone,       // CTCSS / DCS code: "88.5", "D023N", "D023I", "none"
  Reference,  // the name of a record of `target`; `choices` holds values with their own caption
  Text,       // `units` UTF-16LE units, zero-filled
  Digits,     // a DTMF digit string: count byte and 15 bytes of digits
  HexKey,     // `units` bytes shown as hexadecimal digits, the last byte first
  Ascii,      // `units` bytes of text, ended by 0x00 (0xFF after it)
  Date,       // seven BCD bytes: "2018.08.12 14:34:05"
  Version,    // four bytes shown "V01.37"
};

struct DocField {
  std::string_view key;
  FieldDef field;  // offset within the record; the width of ReadField / WriteField kinds
  DocKind kind;
  FieldClass cls = FieldClass::Both;
  const ChoiceList& (*choices)() = nullptr;
  RefTarget target = RefTarget::Channel;
  bool invert = false;
  int bias = 0;
  uint8_t units = 0;
  // Fields shown only for some records (one-touch entries of a mode): nullptr = always.
  bool (*applies)(const uint8_t* record) = nullptr;
  // A "none" value that differs per entry (GPS 1 stores 0, the others all ones).
  uint32_t (*none_value)(int entry) = nullptr;
  std::string_view none_caption{};
  // A field of the other model class's record layout that this class's records still carry
  // (the channel CSV names it): shown so that no stored value hides, but a conversion carries
  // the field of the same meaning instead.
  bool shadow = false;
};

// Whether a field is part of a model's document.
bool DocFieldApplies(const DocField& f, int model);
// Fields read and written through ReadField / WriteField (at most 32 bits).
bool IsNumericKind(DocKind kind);
// The bytes a field covers in its record.
size_t FieldBytes(const DocField& f);

// ---- the blocks ----

enum class DocPartKind : uint8_t { Settings, Fields, Entries, List };

struct DocMembers {
  std::string_view key;     // "channels", "contacts", "bank_b"
  std::string_view holder;  // the ReferenceHolder that declares the array
  bool uv_only = false;     // bank B
};

struct DocPart {
  DocPartKind kind;
  std::string_view key;  // inside the block's map; empty: the part is the block's whole value
  // Settings: the table for a model.
  std::span<const SettingDef> (*settings)(int model) = nullptr;
  // Fields, Entries, List: where the records lie. `base` is the image offset of the first
  // record for the slot (0 when the slot has none); `count` how many it holds.
  size_t (*base)(const Codeplug& slot) = nullptr;
  int (*count)(const Codeplug& slot) = nullptr;
  uint16_t record_size = 0;
  std::span<const DocField> fields{};
  // Records (or entries) written on one line each, {name: TG 91, id: 91}; otherwise one field
  // a line. Either way a changed field is one changed line.
  bool flow_records = false;
  // Entries: labels of the entries ("A", "B"), else numbers from `first_number`.
  std::span<const std::string_view> labels{};
  int first_number = 1;
  // List: the record's name, its noun for messages, the reference target it is, member arrays
  // and a second record per entry (the zone extension).
  std::string_view noun{};
  std::string_view name_key = "name";
  uint16_t name_offset = 0;
  uint8_t name_units = 16;
  bool scalar_records = false;  // a list of texts (text messages)
  std::optional<RefTarget> target{};
  std::span<const DocMembers> members{};
  size_t (*extension_base)(const Codeplug& slot) = nullptr;
  uint16_t extension_size = 0;
  // The record a new list entry starts from, written into `slot` at `index` with an empty name.
  void (*init)(Codeplug& slot, int index) = nullptr;
};

struct DocRegion {
  size_t begin;
  size_t end;
};

struct DocBlock {
  std::string_view key;   // top-level key of the document
  std::string_view noun;  // for messages: "general", "zone" ...
  std::span<const DocPart> parts;
  // Image areas the block owns (its raw bytes live there); the slot decides sizes.
  std::vector<DocRegion> (*regions)(const Codeplug& slot);
  // Whether the model has the block at all.
  bool (*present)(const Codeplug& slot) = nullptr;
};

// Every block, in document order.
std::span<const DocBlock> DocumentBlocks();
const DocBlock* FindDocBlock(std::string_view key);
// The block whose list part targets a reference target (nullptr for text messages).
const DocBlock* BlockOfTarget(RefTarget target);

// ---- values ----

// The text of a stored value for the non-reference kinds, and whether it is text (quoted).
// `exact` is false when the text would not store the same value (the caller then falls back to
// the stored number). `entry` is the entry index for per-entry "none" values.
struct ValueText {
  std::string text;
  bool quoted = false;
  bool exact = true;
};
ValueText FormatValue(const DocField& f, const uint8_t* record, char decimal_sign, int entry = 0);
// The stored number as the fallback text ("0x1f" for wide or coded values).
std::string StoredNumberText(const DocField& f, uint32_t value);
// "0x" and hexadecimal digits: the number a field stores, taken as it is (in quotes too, as
// JSON writes it).
bool IsStoredNumberText(std::string_view text);

// Names and texts hold what the radio can show: no control characters, no characters outside
// the Basic Multilingual Plane (emoji), no non-characters and no line or paragraph separators.
bool ShowableChar(char32_t c);
// The stored units as text, each unit the radio cannot show (and each unpaired surrogate) as
// U+FFFD, which the raw bytes then correct.
std::string ShowableText(std::u16string_view units);
// "" when the text holds only showable characters, else what is wrong with it.
std::string UnshowableText(std::string_view utf8);

// Parses a scalar into the record; returns an error text ("" on success). References are the
// caller's.
std::string ParseValue(const DocField& f, std::string_view text, uint8_t* record, int entry = 0);

// Whether a caption is a plain number ("2", "0.5"): written without quotes.
bool LooksNumeric(std::string_view text);
// What a field takes, for messages: "a number from 0 to 15", "\"Low\", \"High\"" ...
std::string AcceptedValues(const DocField& f);
// Tone code text and its inverse.
std::string ToneDocumentText(uint16_t code);
std::optional<uint16_t> ParseToneDocumentText(std::string_view text);
// Hz from "438.5", "438,50000"; nullopt when not a plain number of MHz with at most five decimals.
std::optional<uint32_t> ParseDocumentFrequency(std::string_view text);

// Lower case for comparing captions and names: ASCII and Latin-1 letters, blanks dropped when
// `squeeze` is set.
std::string FoldText(std::string_view utf8, bool squeeze);

// Model names as the command line takes them ("MD380", "MD-UV390" ... "TP660"); 0 when unknown.
// Case, blanks and hyphens are ignored.
int ModelFromName(std::string_view name);
std::string ModelName(int model);
// The model string a codeplug of the model carries at image 0x125.
std::string_view ModelString(int model);

}  // namespace varnholt
