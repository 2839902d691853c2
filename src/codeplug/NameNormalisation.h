// Names in canonical form and packed lists closed up, after a codeplug is opened.
#pragma once

#include <string>

#include "codeplug/Codeplug.h"

namespace varnholt {

// What the name normalisation after an open changed: the reason a file can count as modified
// the moment it is opened.
struct NameTidying {
  int leading_blanks = 0;   // blank characters removed before names
  int trailing_blanks = 0;  // ... after names
  int padding = 0;          // names whose characters after the text were not zeros
  int moved = 0;            // records moved up to close a gap in a packed list
  bool any() const { return leading_blanks || trailing_blanks || padding || moved; }
};
// "names tidied: 3 trailing blanks removed, ..."; empty when nothing was tidied.
std::string NameTidyingText(const NameTidying& tidying);

// Puts an image's names into canonical form and closes the gaps of its packed lists, moving
// records in use up with every reference to them renumbered; returns what it changed.
NameTidying NormaliseNames(Codeplug& slot);

}  // namespace varnholt
