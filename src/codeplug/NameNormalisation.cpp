#include "codeplug/CodeplugFile.h"

namespace varnholt {

// Names are put into canonical form block by block as each block's module lands.
void NormaliseNames(CCommon& common, int slot) {
  (void)common;
  (void)slot;
}

}  // namespace varnholt
