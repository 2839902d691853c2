// Placeholders and the installed translator, as the core's messages use them.
#include <gtest/gtest.h>

#include <cstring>

#include "support/Translate.h"

namespace varnholt {
namespace {

TEST(Translate, PlaceholdersTakeTheirArgumentsInAnyOrder) {
  struct Case {
    const char* pattern;
    std::initializer_list<std::string_view> args;
    const char* out;
  };
  const Case cases[] = {
      {"%1 of %2", {"3", "7"}, "3 of 7"},
      {"%2 von %1", {"3", "7"}, "7 von 3"},
      {"100% %1", {"sure"}, "100% sure"},  // a % without a digit stays
      {"%1 and %3", {"a"}, "a and %3"},    // a placeholder without argument stays
      {"%1: %2", {"%2", "x"}, "%2: x"},    // an argument is never read as a pattern
      {"line %1\n\n%2", {"4", "/a b"}, "line 4\n\n/a b"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatText(c.pattern, c.args), c.out) << c.pattern;
}

const char* OnlyOneText(const char* context, const char* text) {
  return std::strcmp(context, "Ctx") == 0 && std::strcmp(text, "Hello") == 0 ? "Hallo" : nullptr;
}

TEST(Translate, EnglishUnlessTheTranslatorKnowsTheText) {
  EXPECT_EQ(VT("Ctx", "Hello"), "Hello");
  SetTranslator(&OnlyOneText);
  EXPECT_EQ(VT("Ctx", "Hello"), "Hallo");
  EXPECT_EQ(VT("Ctx", "Goodbye"), "Goodbye");
  EXPECT_EQ(VT("Other", "Hello"), "Hello");
  SetTranslator(nullptr);
  EXPECT_EQ(VT("Ctx", "Hello"), "Hello");
  EXPECT_STREQ(VN("Caption", "Group call"), "Group call");
}

}  // namespace
}  // namespace varnholt
