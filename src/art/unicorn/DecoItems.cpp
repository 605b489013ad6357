#include "art/unicorn/DecoItems.h"

namespace art::unicorn {

// The item art is added category by category; until then every layer shows only "end".
const DecoItems& decoItems() {
  static const DecoItems items;
  return items;
}

}  // namespace art::unicorn
