/*
 * Turns a CHIRP channel list into analogue channel records. ImportChirpLines maps the header's
 * column names to positions, then parses each row's mode, frequencies, duplex and tone settings
 * through the helpers below, skipping any row the radio cannot hold. Accepted rows are built on
 * the default channel record and handed to a ChannelImportTarget, which replaces same-named
 * channels in place or appends, and keeps the replaced and appended counts in the shared
 * ImportCounts. The reader must stand at the header line when the import starts.
 */
#include "formats/ChirpCsv.h"

#include <cstdio>
#include <optional>

#include "codeplug/ChannelBlock.h"
#include "codeplug/Encodings.h"

namespace varnholt {

namespace cf = channel_fields;

namespace {

// These positions index both kColumnNames and the index table in ImportChirpLines, so the enum
// order must match the names and kColumnCount.
enum Column { kName, kFrequency, kDuplex, kOffset, kTone, kRTone, kCTone, kDtcs, kPolarity, kRxDtcs, kCross, kMode };
constexpr const char* kColumnNames[] = {"name",         "frequency",  "duplex",    "offset",
                                        "tone",         "rtonefreq",  "ctonefreq", "dtcscode",
                                        "dtcspolarity", "rxdtcscode", "crossmode", "mode"};
constexpr int kColumnCount = 12;

// Rounds the text to tenths of a hertz: "88.5" parses to 88500000 millionths, and adding 50000
// then dividing by 100000 gives 885. Values outside 600..2600 tenths, or codes the tone table does
// not index, give no tone and so reject the row.
std::optional<uint16_t> Ctcss(const std::string& text) {
  std::optional<uint64_t> hz = ParseMegahertz(text);  // read as a decimal number, in millionths
  if (!hz) return std::nullopt;
  uint64_t tenths = (*hz + 50000) / 100000;
  if (tenths < 600 || tenths > 2600) return std::nullopt;
  uint16_t code = EncodeToneCode(static_cast<int>(tenths));
  if (ToneIndex(code) <= 0) return std::nullopt;
  return code;
}

// Accepts code numbers 0..777 only. Polarity 'R' adds a different base to the code than any other
// letter does, and a code the tone table does not index gives no tone.
std::optional<uint16_t> Dcs(const std::string& text, char polarity) {
  std::optional<long long> v = ParseIntegerSaturated(text);
  if (!v || *v < 0 || *v > 777) return std::nullopt;
  uint16_t code = EncodeToneCode(static_cast<int>((polarity == 'R' ? 12000 : 8000) + *v));
  if (ToneIndex(code) <= 0) return std::nullopt;
  return code;
}

// Reads the two band bytes only when the image reaches past 0x137, otherwise passes 0xFF to
// BandLimits. The second band counts only for UV-class models; with neither band known, any
// frequency above 0 up to kMaxFrequencyHz passes.
bool InsideBands(const Codeplug& s, uint64_t hz) {
  uint8_t band_a = s.image.size() > 0x137 ? s.image[0x136] : 0xFF;
  uint8_t band_b = s.image.size() > 0x137 ? s.image[0x137] : 0xFF;
  std::optional<BandRange> a = BandLimits(band_a);
  std::optional<BandRange> b = IsUvClass(s.model) ? BandLimits(band_b) : std::nullopt;
  if (!a && !b) return hz > 0 && hz <= kMaxFrequencyHz;
  auto in = [hz](const std::optional<BandRange>& r) { return r && hz >= r->low_hz && hz <= r->high_hz; };
  return in(a) || in(b);
}

// Hertz to megahertz with five decimals, dropping the last digit: 145512500 gives "145.51250".
std::string MegahertzText(uint64_t hz) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%llu.%05llu", static_cast<unsigned long long>(hz / 1000000),
                static_cast<unsigned long long>(hz % 1000000 / 10));
  return buf;
}

}  // namespace

// Matching ignores case; "Name" and "Frequency" may stand anywhere, but "Location" must come
// first.
bool IsChirpHeader(const std::vector<std::string>& fields) {
  if (fields.empty() || ToLowerAscii(fields[0]) != "location") return false;
  bool name = false, frequency = false;
  for (const std::string& f : fields) {
    std::string l = ToLowerAscii(f);
    name = name || l == "name";
    frequency = frequency || l == "frequency";
  }
  return name && frequency;
}

int ImportChirpLines(Codeplug& s, TextLineReader& lines, ImportCounts& counts) {
  TextLine line;
  if (!lines.Next(line)) return 0;
  std::vector<std::string> fields;
  SplitCsvFields(line.text, fields);
  // A column missing from the header keeps -1 and reads as empty text; a name given twice maps to
  // its last position.
  int index[kColumnCount];
  for (int c = 0; c < kColumnCount; ++c) {
    index[c] = -1;
    for (size_t i = 0; i < fields.size(); ++i)
      if (ToLowerAscii(fields[i]) == kColumnNames[c]) index[c] = static_cast<int>(i);
  }

  ChannelImportTarget target(s);
  int stored = 0;
  while (lines.Next(line)) {
    // Lines the reader flags with nul are counted as skipped without being parsed.
    if (line.nul) {
      ++counts.skipped;
      continue;
    }
    SplitCsvFields(line.text, fields);
    auto get = [&](int c) -> std::string {
      int i = index[c];
      return i >= 0 && static_cast<size_t>(i) < fields.size() ? fields[i] : std::string();
    };
    auto skip = [&] { ++counts.skipped; };

    // An empty mode counts as FM (wide); any mode but FM or NFM skips the row.
    std::string mode = ToUpperAscii(get(kMode));
    if (mode.empty()) mode = "FM";
    if (mode != "FM" && mode != "NFM") {
      skip();
      continue;
    }
    std::optional<uint64_t> rx = ParseMegahertz(get(kFrequency));
    if (!rx) {
      skip();
      continue;
    }
    std::string duplex = ToLowerAscii(get(kDuplex));
    std::optional<uint64_t> offset = ParseMegahertz(get(kOffset));
    std::optional<uint64_t> tx;
    // Example: rx 145.600 with "-" and 0.600 gives tx 145.000. A "-" offset above rx, a missing
    // offset, "off" or an unknown duplex leave tx empty.
    if (duplex.empty())
      tx = rx;
    else if (duplex == "+" && offset)
      tx = *rx + *offset;
    else if (duplex == "-" && offset && *offset <= *rx)
      tx = *rx - *offset;
    else if (duplex == "split" && offset)
      tx = offset;
    if (!tx || !InsideBands(s, *rx) || !InsideBands(s, *tx)) {
      skip();  // "off", an unknown duplex or a frequency the radio cannot use
      continue;
    }

    // Transmit and receive tone by the tone mode.
    std::string tone = ToLowerAscii(get(kTone));
    std::string polarity = ToUpperAscii(get(kPolarity));
    // Shorter polarity text becomes "NN" so the [0] and [1] reads below stay in range.
    if (polarity.size() < 2) polarity = "NN";
    // Older layouts have no RxDtcsCode column; DtcsCode then serves for the receive side of cross
    // mode.
    std::string rx_dtcs_text = index[kRxDtcs] >= 0 ? get(kRxDtcs) : get(kDtcs);
    // Both tones start as none, so a mode or cross side left empty keeps none. An unparsed tone or
    // an unsupported mode empties the optional and skips the row.
    std::optional<uint16_t> tx_tone = kNoTone, rx_tone = kNoTone;
    if (tone == "tone") {
      tx_tone = Ctcss(get(kRTone));
    } else if (tone == "tsql") {
      tx_tone = rx_tone = Ctcss(get(kCTone));
    } else if (tone == "dtcs") {
      tx_tone = Dcs(get(kDtcs), polarity[0]);
      rx_tone = Dcs(get(kDtcs), polarity[1]);
    } else if (tone == "cross") {
      std::string cross = get(kCross);
      size_t arrow = cross.find("->");
      std::string send = arrow == std::string::npos ? std::string() : ToLowerAscii(cross.substr(0, arrow));
      std::string receive = arrow == std::string::npos ? std::string() : ToLowerAscii(cross.substr(arrow + 2));
      // Cross text without "->" cannot be split and rejects the row.
      if (arrow == std::string::npos) tx_tone.reset();
      if (send == "tone")
        tx_tone = Ctcss(get(kRTone));
      else if (send == "dtcs")
        tx_tone = Dcs(get(kDtcs), polarity[0]);
      else if (!send.empty())
        tx_tone.reset();
      if (receive == "tone")
        rx_tone = Ctcss(get(kCTone));
      else if (receive == "dtcs")
        rx_tone = Dcs(rx_dtcs_text, polarity[1]);
      else if (!receive.empty())
        rx_tone.reset();
    } else if (!tone.empty()) {
      tx_tone.reset();  // reverse squelch and other modes the radio does not have
    }
    if (!tx_tone || !rx_tone) {
      skip();
      continue;
    }

    std::string name = TrimAscii(get(kName));
    // An unnamed row is named after its receive frequency in MHz.
    if (name.empty()) name = MegahertzText(*rx);
    // The name is cut to kNameUnits before conversion; every field not written below keeps the
    // default record's value.
    std::vector<uint8_t> r = DefaultChannelRecord(s, Utf8ToUtf16(CutToUnits(name, kNameUnits)));
    WriteField(r.data(), cf::kMode, 1);
    WriteField(r.data(), cf::kBandwidth, mode == "FM" ? 2 : 0);
    EncodeFrequency(static_cast<uint32_t>(*rx), r.data() + cf::kRxFreq.offset);
    EncodeFrequency(static_cast<uint32_t>(*tx), r.data() + cf::kTxFreq.offset);
    WriteField(r.data(), cf::kRxTone, *rx_tone);
    WriteField(r.data(), cf::kTxTone, *tx_tone);
    // Store fails only when no channel matched the name and the block is full; the row then counts
    // as skipped.
    if (target.Store(r.data(), counts))
      ++stored;
    else
      skip();
  }
  return stored;
}

}  // namespace varnholt
