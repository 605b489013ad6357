// The scroll strips of the two panels and the categories of the item panel, as data: what
// each panel frame holds, where its strip rests at each stop, and where its buttons sit.
#pragma once

#include <string>
#include <vector>

#include "art/unicorn/Pen.h"

namespace art::level2 {

// The panels' column: both panels stand at x = 775 with y = 0, so panel y is stage y.
namespace column {
inline constexpr double kCentreX = -45;          // the column's middle (stage x 730)
inline constexpr double kLeft = -112, kRight = 40;  // it runs on past the stage's right edge
inline constexpr double kWindowLeft = kLeft + 10;   // the window's rim; it too runs past the edge
inline constexpr double kStageEdge = 25;            // stage x 800 in panel units
inline constexpr double kWindowTop = 162, kWindowBottom = 438;
inline constexpr double kBackArrowY = 122, kForwardArrowY = 478;
inline constexpr double kToolsY = 548;           // clear and close on the item panel
}  // namespace column

enum class Kind { Horn, Wings, Eyes, Hooves, Tattoo, Chest, Guards, Tail, Mane, Background };

struct Strip {
  std::vector<double> stops;  // the strip's y at each stop, first stop first
  int buttons;
  int perView;                // buttons shown at once: 3 small or 2 large
};

// One frame of the item panel.
struct ItemPage {
  int frame;       // 1..16
  char letter;     // item buttons letter + k
  Kind kind;
  int style;       // the mane or tail style of frames 8..15, else 0
  int cursorBase;  // 0: not carried (backgrounds)
  Strip strip;
};

const std::vector<ItemPage>& itemPages();  // by frame, 1..16
const ItemPage& itemPage(int frame);
const Strip& categoryStrip();
// The category button butMc<n> opens this kind.
Kind categoryOf(int button);

// Radius of a strip's buttons and where button i (1-based) sits in the strip's own units:
// in the middle of the window's visible width, and
// one stop's step apart, so each stop shows its buttons whole and hides the rest.
double buttonRadius(const Strip& s);
double buttonX(const Strip& s);
double buttonY(const Strip& s, int i);

std::string itemName(char letter, int k);

}  // namespace art::level2
