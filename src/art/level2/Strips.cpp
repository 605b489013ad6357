#include "art/level2/Strips.h"

#include <algorithm>

namespace art::level2 {

namespace {

// The slots of the window are a button apart: the first step moves a whole view on, or
// what is left of the strip when that is less.
double spacing(const Strip& s) { return (s.stops[0] - s.stops[1]) / std::min(s.perView, s.buttons - s.perView); }

// Centre of slot j (0-based) of the window, in panel units.
double slotY(const Strip& s, int j) {
  const double mid = (column::kWindowTop + column::kWindowBottom) / 2;
  return mid + (j - (s.perView - 1) / 2.0) * spacing(s);
}

}  // namespace

const std::vector<ItemPage>& itemPages() {
  static const std::vector<ItemPage> pages = {
      {1, 'a', Kind::Horn, 0, 22, {{-150, -416, -511}, 7, 3}},
      {2, 'b', Kind::Wings, 0, 42, {{-144, -410, -677, -767}, 10, 3}},
      {3, 'c', Kind::Eyes, 0, 29, {{-152, -330}, 5, 3}},
      {4, 'd', Kind::Hooves, 0, 68, {{-150, -419, -600}, 8, 3}},
      {5, 'e', Kind::Tattoo, 0, 52, {{-150, -419, -600}, 8, 3}},
      {6, 'f', Kind::Chest, 0, 34, {{-194, -463, -644}, 8, 3}},
      {7, 'g', Kind::Guards, 0, 60, {{-145, -414, -593}, 8, 3}},
      {8, 'h', Kind::Tail, 1, 76, {{497, 195, -98, -400, -534}, 9, 2}},
      {9, 'i', Kind::Tail, 2, 85, {{460, 197, -87, -365, -494}, 9, 2}},
      {10, 'j', Kind::Tail, 3, 94, {{455, 182, -87, -365, -494}, 9, 2}},
      {11, 'k', Kind::Tail, 4, 103, {{581, 304, 6, -301, -442}, 9, 2}},
      {12, 'l', Kind::Mane, 1, 112, {{508, 226, -83, -392, -530}, 9, 2}},
      {13, 'm', Kind::Mane, 2, 121, {{497, 214, -85, -392, -531}, 9, 2}},
      {14, 'n', Kind::Mane, 3, 130, {{508, 223, -86, -406, -547}, 9, 2}},
      {15, 'o', Kind::Mane, 4, 139, {{487, 205, -86, -385, -524}, 9, 2}},
      {16, 'p', Kind::Background, 0, 0, {{127, -148, -442}, 9, 3}},
  };
  return pages;
}

const ItemPage& itemPage(int frame) { return itemPages()[size_t(std::clamp(frame, 1, 16) - 1)]; }

const Strip& categoryStrip() {
  static const Strip s{{18, -264, -547, -644}, 10, 3};
  return s;
}

Kind categoryOf(int button) {
  constexpr Kind kinds[] = {Kind::Horn,   Kind::Mane, Kind::Eyes,   Kind::Chest,  Kind::Wings,
                            Kind::Tattoo, Kind::Tail, Kind::Guards, Kind::Hooves, Kind::Background};
  return kinds[std::clamp(button, 1, 10) - 1];
}

double buttonRadius(const Strip& s) { return s.perView == 3 ? 38 : 56; }

// Small buttons line up with the arrows; the large ones sit a little right so that they
// clear the window's rim.
double buttonX(const Strip& s) { return s.perView == 3 ? column::kCentreX : (column::kWindowLeft + column::kStageEdge) / 2; }

// Each stop shows the next `perView` buttons in the window's slots; the last stop shows the
// last ones. A button sits where the first stop that shows it puts it in its slot.
double buttonY(const Strip& s, int i) {
  const int n = int(s.stops.size()), per = s.perView, k = i - 1;
  int stop = k / per, slot = k % per;
  if (stop >= n - 1) {
    stop = n - 1;
    slot = per - (s.buttons - k);
    if (slot < 0) slot = 0;
  }
  return slotY(s, slot) - s.stops[size_t(stop)];
}

std::string itemName(char letter, int k) { return std::string(1, letter) + std::to_string(k); }

}  // namespace art::level2
