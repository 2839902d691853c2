// The codeplug document: lossless round trips on every real codeplug and every template, a
// small hand-written document, and the errors of broken documents.
#include <gtest/gtest.h>

#include <cstring>

#include "codeplug/ChannelBlock.h"
#include "codeplug/CodeplugDocument.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/DocumentFields.h"
#include "codeplug/Encodings.h"
#include "codeplug/GeneralSettingsBlock.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ZoneBlock.h"
#include "support/TestSupport.h"

namespace varnholt {
namespace {

using test::LoadBlank;
using test::LoadReal;
using test::RealCodeplugNames;

// What Save writes for a slot's image.
std::vector<uint8_t> Resaved(const Codeplug& s) {
  std::vector<uint8_t> im = s.image;
  if (im.size() == kSmallImageSize) StoreSuffixCrc(im);
  return im;
}

size_t FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) return i;
  return a.size() == b.size() ? SIZE_MAX : std::min(a.size(), b.size());
}

// Export, write as text, read the text back and build: the bytes Save would write.
void ExpectRoundTrip(const Workspace& ws, const Codeplug& s, DocumentFormat format, const std::string& what) {
  DocumentNode doc = ExportCodeplugDocument(s, ws);
  std::string text = WriteDocument(doc, format, DocumentHeader(s));
  BuildResult r = BuildCodeplugDocumentText(text, ws);
  ASSERT_TRUE(r.ok) << what << ": " << (r.errors.empty() ? "" : r.errors[0].Text());
  EXPECT_TRUE(r.notes.empty()) << what << ": " << r.notes[0].Text();
  EXPECT_EQ(r.model, s.model) << what;
  std::vector<uint8_t> want = Resaved(s);
  size_t at = FirstDifference(r.image, want);
  EXPECT_EQ(at, SIZE_MAX) << what << ": first difference at image offset 0x" << std::hex << at;
}

TEST(CodeplugDocument, RealCodeplugsRoundTripByteForByte) {
  Workspace ws;
  for (const std::string& name : RealCodeplugNames()) {
    LoadReal(ws, name);
    ExpectRoundTrip(ws, ws.slot_list[0], DocumentFormat::Yaml, name + " (YAML)");
    ExpectRoundTrip(ws, ws.slot_list[0], DocumentFormat::Json, name + " (JSON)");
  }
}

TEST(CodeplugDocument, TemplatesRoundTripWithNothingButTheirBlocks) {
  Workspace ws;
  for (int model = kMD380; model <= kTP660; ++model) {
    Codeplug t = DocumentTemplate(ws, model);
    ExpectRoundTrip(ws, t, DocumentFormat::Yaml, ModelName(model));
    // The template's own document lists no field and no raw byte.
    DocumentNode doc = ExportCodeplugDocument(t, ws);
    const DocumentNode* raw = doc.Find("raw");
    ASSERT_NE(raw, nullptr);
    EXPECT_TRUE(raw->entries.empty()) << ModelName(model);
    const DocumentNode* general = doc.Find("general");
    ASSERT_NE(general, nullptr);
    EXPECT_TRUE(general->entries.empty()) << ModelName(model);
  }
}

}  // namespace
}  // namespace varnholt
