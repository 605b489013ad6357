#include "art/Library.h"

#include <set>

#include "art/MainTimeline.h"
#include "art/ads/AdViews.h"

namespace art {

namespace {

// Every symbol reachable from `s` that has a linkage name, the first of each name kept.
void collect(const eng::SymbolPtr& s, eng::SymbolLibrary& lib, std::set<const eng::Symbol*>& seen) {
  if (!s || !seen.insert(s.get()).second) return;
  if (!s->className.empty() && !lib.find(s->className)) lib.add(s);
  for (const eng::Placement& p : s->placements) collect(p.symbol, lib, seen);
}

}  // namespace

const eng::SymbolLibrary& symbols() {
  static const eng::SymbolLibrary lib = [] {
    eng::SymbolLibrary l;
    std::set<const eng::Symbol*> seen;
    collect(mainTimeline(), l, seen);
    for (const eng::SymbolPtr& v : ads::adViews()) collect(v, l, seen);
    return l;
  }();
  return lib;
}

}  // namespace art
