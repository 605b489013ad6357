/*
 * Looks up button names, panel frames and cursor frames in one constant table, and moves the
 * layers of the row found. An item travels as a row and a number k: itemOfButton reads the pair
 * from a name, itemOfCursor recovers it from a cursor frame, and setLayers applies it. Nothing is
 * stored between calls, and the row pointers handed out point into the static table, so they stay
 * valid.
 */
#include "levels/decoration/Categories.h"

#include "engine/display/Clip.h"
#include "levels/decoration/ScenePaths.h"

namespace game::deco {

namespace {

using R = Role;
using G = StyleGroup;

constexpr Layer kHorn[] = {{path::horn, R::Item}};
constexpr Layer kWings[] = {{path::wings, R::Item}};
constexpr Layer kEyes[] = {{path::eyes, R::Item}};
constexpr Layer kHooves[] = {{path::hoof1, R::Item},
                             {path::hoof2, R::Item},
                             {path::hoof3, R::Item},
                             {path::hoof4, R::Item}};
constexpr Layer kTattoo[] = {{path::tattoo, R::Item}};
constexpr Layer kChest[] = {{path::chest, R::Item}};
constexpr Layer kGuards[] = {{path::guards, R::Item}};
// Shared by the four tail rows; the frame for the StyleFrame layer comes from the row's style, not
// from here.
constexpr Layer kTail[] = {{path::tail, R::StyleFrame}, {path::tailItem, R::ItemOrFirst}};
constexpr Layer kMane[] = {{path::mane, R::StyleFrame},
                           {path::maneBody, R::Item},
                           {path::maneItem, R::ItemOrFirst}};
constexpr Layer kBackground[] = {{path::bg1, R::Item},
                                 {path::bg2, R::Item},
                                 {path::bg3, R::Item},
                                 {path::bg4, R::Item},
                                 {path::bg5, R::Item}};

// The cursor ranges base + 1 to base + count must not overlap: Horn takes 23 to 29, and Eyes, with
// base 29, starts at 30. A changed count or base has to keep them apart.
constexpr Category kCategories[] = {
    {1, "Horn", "butMc1", G::None, 0, 'a', 7, 22, kHorn},
    {2, "Wings", "butMc5", G::None, 0, 'b', 10, 42, kWings},
    {3, "Eyes", "butMc3", G::None, 0, 'c', 5, 29, kEyes},
    {4, "Hooves", "butMc9", G::None, 0, 'd', 8, 68, kHooves},
    {5, "Tattoo", "butMc6", G::None, 0, 'e', 8, 52, kTattoo},
    {6, "Chest decoration", "butMc4", G::None, 0, 'f', 8, 34, kChest},
    {7, "Guards", "butMc8", G::None, 0, 'g', 8, 60, kGuards},
    {8, "Tail decoration", "butMc7", G::Tail, 1, 'h', 9, 76, kTail},
    {9, "Tail decoration", "butMc7", G::Tail, 2, 'i', 9, 85, kTail},
    {10, "Tail decoration", "butMc7", G::Tail, 3, 'j', 9, 94, kTail},
    {11, "Tail decoration", "butMc7", G::Tail, 4, 'k', 9, 103, kTail},
    {12, "Mane decoration", "butMc2", G::Mane, 1, 'l', 9, 112, kMane},
    {13, "Mane decoration", "butMc2", G::Mane, 2, 'm', 9, 121, kMane},
    {14, "Mane decoration", "butMc2", G::Mane, 3, 'n', 9, 130, kMane},
    {15, "Mane decoration", "butMc2", G::Mane, 4, 'o', 9, 139, kMane},
    {16, "Background", "butMc10", G::None, 0, 'p', 9, 0, kBackground},
};

}  // namespace

std::span<const Category> categories() { return kCategories; }

int recordedStyle(const MakeoverState& s, StyleGroup g) {
  return g == G::Mane ? s.maneStyle() : g == G::Tail ? s.tailStyle() : 0;
}

int openFrame(std::string_view button, const MakeoverState& s, int current) {
  // Rows of a group share an opener, so the style decides: butMc7 with tail style 3 gives frame
  // 10. An unrecorded style is 0, which matches no mane or tail row.
  for (const Category& c : kCategories)
    if (button == c.opener && (c.group == G::None || c.style == recordedStyle(s, c.group))) return c.frame;
  return current;
}

bool opensCategory(std::string_view button) {
  for (const Category& c : kCategories)
    if (button == c.opener) return true;
  return false;
}

const Category* categoryOfFrame(int panelFrame) {
  for (const Category& c : kCategories)
    if (c.frame == panelFrame) return &c;
  return nullptr;
}

ItemRef itemOfButton(std::string_view name) {
  // The first digit must be 1 to 9, so k is never 0 for a match and "a01" is refused.
  if (name.size() < 2 || name.size() > 3 || name[1] < '1' || name[1] > '9') return {};
  int k = 0;
  for (char ch : name.substr(1)) {
    if (ch < '0' || ch > '9') return {};
    k = k * 10 + (ch - '0');
  }
  // The row's count is the upper limit: "b10" is accepted, "a8" is not, as Horn has 7.
  for (const Category& c : kCategories)
    if (c.letter == name[0]) return k <= c.count ? ItemRef{&c, k} : ItemRef{};
  return {};
}

ItemRef itemOfCursor(int frame) {
  // Rows with base 0 are skipped, or low cursor frames would pass for background items.
  for (const Category& c : kCategories)
    if (c.cursorBase && frame > c.cursorBase && frame <= c.cursorBase + c.count) return {&c, frame - c.cursorBase};
  return {};
}

int setLayers(eng::Clip& root, const Category& c, int k, std::span<eng::Clip*> received) {
  int n = 0;
  for (const Layer& l : c.layers) {
    eng::Clip* layer = root.find(l.path);
    if (!layer) continue;
    switch (l.role) {
      case Role::StyleFrame: layer->gotoAndStop(c.style); break;
      case Role::Item:
        if (k) layer->gotoAndStop(k);
        else layer->gotoAndStop("end");
        break;
      case Role::ItemOrFirst: layer->gotoAndStop(k ? k : 1); break;
    }
    // When `received` is full, further layers are still set but neither written nor counted.
    if (k && l.role != Role::StyleFrame && n < int(received.size())) received[size_t(n++)] = layer;
  }
  return n;
}

}  // namespace game::deco
