// Texts a person reads, in the person's language. The core has no Qt, so it marks such texts
// with VT("Context", "text"): the window installs a translator at start (Qt's catalogues, which
// lupdate fills from these marks as from tr()); the command line installs none and stays in
// English, which scripts read. Texts that files, the radio or other programs read are never
// marked.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace varnholt {

// Returns the translation of `text` in `context`, or nullptr to keep the English text.
using TranslateFunction = const char* (*)(const char* context, const char* text);

// Installed once at start, before any text is made.
void SetTranslator(TranslateFunction translate);
// The text in the installed language (the English text without a translator).
std::string Translate(const char* context, const char* text);

// "%1 of %2" with each %N replaced by the N-th argument, as QString::arg does, so a translation
// may put the values in another order. A % not followed by a digit stays as it is.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace varnholt

// A text a person reads, translated in the window. Both arguments are string literals (lupdate
// reads them from the source).
#define VT(context, text) ::varnholt::Translate(context, text)

// A caption in a table that files and the command line read in English (setting captions, list
// items): marked for the catalogues but left as it is; the window translates it where it shows
// it, with the context given here (always "Caption").
#define VN(context, text) text
