// The decoration categories: one row per frame of the item panel, with the button that
// opens it, its item buttons, the tool cursor's frames for its items and the layers a drop
// or a clear sets. One interpreter reads the rows for opening, picking up, dropping and
// clearing.
#pragma once

#include <span>
#include <string_view>

#include "shell/MakeoverState.h"

namespace eng {
class Clip;
}

namespace game::deco {

// Whose recorded style chooses a row: the mane and tail rows come one per style.
enum class StyleGroup { None, Mane, Tail };

// What a layer of a row receives.
enum class Role {
  Item,         // the item on a drop, "end" on a clear
  StyleFrame,   // the row's style frame on both (the mane or the tail itself)
  ItemOrFirst,  // the item on a drop, frame 1 on a clear (the mane and tail decorations)
};

struct Layer {
  const char* path;  // from the root
  Role role;
};

struct Category {
  int frame;               // the item panel's frame, 1..16
  std::string_view name;
  const char* opener;      // the category button
  StyleGroup group;
  int style;               // the recorded style this row belongs to (mane and tail rows)
  char letter;             // item buttons: the letter and 1..count
  int count;
  int cursorBase;          // the held item k shows cursor frame base + k; 0: applied on the press
  std::span<const Layer> layers;  // in the order they are set (and flashed)
};

std::span<const Category> categories();

// The style recorded for the group (1..4), 0 when none is.
int recordedStyle(const MakeoverState& s, StyleGroup g);

// The item panel frame a press on `button` shows, given the recorded styles and the frame
// shown now, which it keeps when no style of its group is recorded (or `button` opens none).
int openFrame(std::string_view button, const MakeoverState& s, int current);

// Whether `button` is a category button.
bool opensCategory(std::string_view button);

const Category* categoryOfFrame(int panelFrame);

// An item button's category and number ("b10": Wings, 10); k is 0 when the name is none.
struct ItemRef {
  const Category* category = nullptr;
  int k = 0;
};
ItemRef itemOfButton(std::string_view name);
// The held item that a tool cursor frame shows (k 0: none).
ItemRef itemOfCursor(int frame);

// Sets the row's layers under `root` for item k (a drop), or for a clear when k is 0.
// The layers that received k are written to `received`, in order; returns their number.
// Missing layers are skipped.
int setLayers(eng::Clip& root, const Category& c, int k, std::span<eng::Clip*> received);

// At most this many layers receive an item (the five background layers).
inline constexpr int kMaxReceived = 5;

}  // namespace game::deco
