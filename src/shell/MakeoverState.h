// The progress and choices carried from scene to scene for one run; never saved.
#pragma once

#include <string>

namespace game {

// What holds a decoration layer. Every scene that shows the decorated unicorn has the four,
// each with the same layers and the same frame layout, "end" included.
enum class LayerHolder { Body, Background, Mane, Tail };

struct MakeoverState {
  // Activities finished in this run.
  int selectNo1 = 0, selectNo2 = 0, selectNo3 = 0;
  // Where the loading overlay leads when it ends: 0 the chooser, 1 the closing screen.
  int level1Played = 0;
  // Mane and tail style chosen in the first activity: style n when the n-th field is 1.
  int hairselect1 = 0, hairselect2 = 0, hairselect3 = 0, hairselect4 = 0;
  int tailselect1 = 0, tailselect2 = 0, tailselect3 = 0, tailselect4 = 0;
  // Decoration capture: the frame each decoration layer showed when the second activity
  // was finished (0: not captured).
  int condition1 = 0, condition2 = 0, condition3 = 0, condition4 = 0, condition5 = 0,
      condition6 = 0, condition7 = 0, condition8 = 0, condition9 = 0, condition10 = 0,
      condition11 = 0, condition12 = 0, condition13 = 0, condition15 = 0, condition16 = 0;

  // The recorded mane (tail) style: the first n whose field is 1, or 0 when none is.
  int maneStyle() const { return styleOf(hairselect1, hairselect2, hairselect3, hairselect4); }
  int tailStyle() const { return styleOf(tailselect1, tailselect2, tailselect3, tailselect4); }

  void clearProgress() { selectNo1 = selectNo2 = selectNo3 = level1Played = 0; }
  void clearStyles() {
    hairselect1 = hairselect2 = hairselect3 = hairselect4 = 0;
    tailselect1 = tailselect2 = tailselect3 = tailselect4 = 0;
  }
  void clearCapture();
  // The style recorded for the mane or the tail holder (0: none, or another holder).
  int recordedStyle(LayerHolder h) const;

 private:
  static int styleOf(int a, int b, int c, int d) { return a == 1 ? 1 : b == 1 ? 2 : c == 1 ? 3 : d == 1 ? 4 : 0; }
};

// A decoration layer and the condition that carries its frame from the decoration's finish
// to the treats. The mane and tail layers sit inside their style clip, shown at the recorded
// style first.
struct DecorationLayer {
  LayerHolder holder;
  const char* path;  // below the holder
  int MakeoverState::*condition;
  const char* name;  // the condition's name

  // Inside the mane's or the tail's style clip.
  constexpr bool styled() const { return holder == LayerHolder::Mane || holder == LayerHolder::Tail; }
};

// The layers in capture order. The four hooves show one item and share condition8; read in
// leg order, the last leg's frame stands for them.
inline constexpr DecorationLayer kDecorationLayers[] = {
    {LayerHolder::Body, "deco3", &MakeoverState::condition1, "condition1"},  // the mane item, on the neck
    {LayerHolder::Body, "deco4", &MakeoverState::condition2, "condition2"},  // horn
    {LayerHolder::Body, "deco5", &MakeoverState::condition3, "condition3"},  // eyes
    {LayerHolder::Body, "deco6", &MakeoverState::condition4, "condition4"},  // chest
    {LayerHolder::Body, "deco7", &MakeoverState::condition5, "condition5"},  // wings
    {LayerHolder::Body, "deco8", &MakeoverState::condition6, "condition6"},  // tattoo
    {LayerHolder::Body, "deco88", &MakeoverState::condition7, "condition7"},  // guards
    {LayerHolder::Body, "leg1.deco9", &MakeoverState::condition8, "condition8"},
    {LayerHolder::Body, "leg2.deco9", &MakeoverState::condition8, "condition8"},
    {LayerHolder::Body, "leg3.deco9", &MakeoverState::condition8, "condition8"},
    {LayerHolder::Body, "leg4.deco9", &MakeoverState::condition8, "condition8"},
    {LayerHolder::Background, "deco10", &MakeoverState::condition9, "condition9"},
    {LayerHolder::Background, "deco11", &MakeoverState::condition10, "condition10"},
    {LayerHolder::Background, "deco12", &MakeoverState::condition11, "condition11"},
    {LayerHolder::Background, "deco13", &MakeoverState::condition12, "condition12"},
    {LayerHolder::Background, "deco14", &MakeoverState::condition13, "condition13"},
    {LayerHolder::Mane, "aa1", &MakeoverState::condition15, "condition15"},
    {LayerHolder::Tail, "aa1", &MakeoverState::condition16, "condition16"},
};

inline int MakeoverState::recordedStyle(LayerHolder h) const {
  return h == LayerHolder::Mane ? maneStyle() : h == LayerHolder::Tail ? tailStyle() : 0;
}

inline void MakeoverState::clearCapture() {
  for (const DecorationLayer& l : kDecorationLayers) this->*l.condition = 0;
}

// The paths from the root of one scene's four holders.
struct LayerHolders {
  const char* body;
  const char* background;
  const char* mane;
  const char* tail;

  const char* of(LayerHolder h) const {
    switch (h) {
      case LayerHolder::Body: return body;
      case LayerHolder::Background: return background;
      case LayerHolder::Mane: return mane;
      case LayerHolder::Tail: return tail;
    }
    return body;
  }
  // The layer's path from the root.
  std::string pathOf(const DecorationLayer& l) const { return std::string(of(l.holder)) + "." + l.path; }
};

}  // namespace game
