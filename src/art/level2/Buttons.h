// The buttons of the strips: a category button shows its category, an item button its
// item; both are round, one object for the pointer, their pictures painted when first shown.
#pragma once

#include <functional>
#include <string>

#include "art/level2/Strips.h"
#include "engine/display/Symbol.h"

namespace art::level2 {

eng::SymbolPtr categoryButton(int n);               // butMc<n>, n 1..10
eng::SymbolPtr itemButton(const ItemPage& page, int k);

// A strip of buttons named `prefix` + i, each at its place; on its first frame it makes
// them all live buttons.
eng::SymbolPtr stripSymbol(std::string className, const Strip& strip, const std::string& prefix,
                           const std::function<eng::SymbolPtr(int i)>& button);

}  // namespace art::level2
