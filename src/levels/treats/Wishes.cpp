/*
 * Holds the table of wishes and finds a row either by what the bubble asks for or by what the
 * cursor carries.
 */
#include "levels/treats/Wishes.h"

namespace game::treats {

namespace {

// Bubble frames and cursor frames must stay unique, as each lookup returns the first match. Items
// may repeat: itemMc4 answers bubble 4 with cursor 161 and bubble 10 with cursor 170.
constexpr Wish kWishes[] = {
    {3, "itemMc3", 158, 2, 1, 7, "a1", "funUU5"},
    {5, "itemMc5", 159, 2, 1, 4, "a2", "funUU6"},
    {2, "itemMc2", 160, 2, 1, 2, "a3", "funUU9"},
    {4, "itemMc4", 161, 2, 1, 6, "a5", "funUU10"},
    {6, "itemMc6", 167, 3, 5, 8, "a6", "funUU24", {2, 5}},  // cut first: ready or brought back
    {1, "itemMc1", 168, 2, 1, 3, "a7", "funUU27"},
    {7, "itemMc7", 169, 2, 1, 5, "a8", "funUU28"},
    {10, "itemMc4", 170, 3, 2, 9, "a9", "funUU31"},
    {11, "itemMc1", 171, 3, 2, 10, "a10", "funUU32"},
    {12, "itemMc5", 172, 3, 2, 11, "a11", "funUU35"},
};

}  // namespace

std::span<const Wish> wishes() { return kWishes; }

const Wish* wishFor(int bubble, std::string_view item) {
  for (const Wish& w : kWishes)
    if (w.bubble == bubble && item == w.item) return &w;
  return nullptr;
}

const Wish* wishCarried(int frame) {
  for (const Wish& w : kWishes)
    if (w.cursor == frame) return &w;
  return nullptr;
}

}  // namespace game::treats
