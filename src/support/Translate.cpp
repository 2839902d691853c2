/*
 * Holds the single installed translator in an atomic function pointer and puts numbered arguments
 * into patterns. Translate keeps the English text when no translator is installed or it returns
 * nullptr.
 */
#include "support/Translate.h"

#include <atomic>

namespace varnholt {

namespace {
std::atomic<TranslateFunction> g_translate{nullptr};

template <typename Args>
std::string Substitute(std::string_view pattern, const Args& args) {
  std::string out;
  out.reserve(pattern.size() + 32);
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Only one digit is read, so "%10" is %1 followed by "0". A %N beyond the arguments stays
    // literal, and inserted text is not scanned again.
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const size_t n = static_cast<size_t>(pattern[i + 1] - '1');
      if (n < args.size()) {
        out.append(*(args.begin() + n));
        ++i;
        continue;
      }
    }
    out.push_back(c);
  }
  return out;
}
}  // namespace

void SetTranslator(TranslateFunction translate) {
  g_translate.store(translate);
}

std::string Translate(const char* context, const char* text) {
  if (TranslateFunction f = g_translate.load()) {
    if (const char* t = f(context, text)) return t;
  }
  return text;
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
  return Substitute(pattern, args);
}

}  // namespace varnholt
