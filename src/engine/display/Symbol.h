// A symbol is the definition of a clip: its frames, labels, the children it places over
// spans of frames, its own picture per frame, its frame scripts and its pointer defaults.
// Symbols are built by the art library and shared read-only by every clip made from them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Drawing.h"
#include "engine/display/FrameStore.h"

namespace eng {

class Clip;
struct Symbol;
using SymbolPtr = std::shared_ptr<const Symbol>;
using FrameScript = std::function<void(Clip&)>;

// A child that the timeline holds on frames first..last (last 0: to the end).
struct Placement {
  std::string name;
  SymbolPtr symbol;
  int first = 1, last = 0;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;

  bool spans(int frame, int totalFrames) const {
    const int end = last > 0 ? last : totalFrames;
    return frame >= first && frame <= end;
  }
};

// Where a placed child goes and how it looks; the builder of Symbol::place.
struct At {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  int first = 1, last = 0;
  bool visible = true;

  At& frames(int f, int l) { first = f; last = l; return *this; }
  At& only(int f) { first = last = f; return *this; }
  At& scale(double s) { scaleX = scaleY = s; return *this; }
  At& scale(double sx, double sy) { scaleX = sx; scaleY = sy; return *this; }
  At& rot(double deg) { rotation = deg; return *this; }
  At& fade(double a) { alpha = a; return *this; }
  At& hidden() { visible = false; return *this; }
};
inline At at(double x, double y) { At a; a.x = x; a.y = y; return a; }

struct Symbol {
  std::string className;  // linkage name in the library
  int frames = 1;
  std::vector<std::pair<int, std::string>> labels;  // frame -> label, in frame order
  std::vector<Placement> placements;                // depth order: first is the bottom
  // The clip's own picture on a frame, drawn beneath its children; may be empty.
  std::function<DrawingPtr(int frame)> drawing;
  // Set when the pictures are painted per frame on demand (drawBy with a painter): the
  // source of `drawing`, which also knows each frame's box without keeping its picture.
  std::shared_ptr<PaintedFrames> painted;
  std::map<int, FrameScript> scripts;
  // Class behaviour: runs once per instance when it is constructed, after its frame-1
  // children exist and before its frame-1 script.
  FrameScript onCreate;
  bool mouseEnabled = true, mouseChildren = true, buttonMode = false;

  // Builders, for the art library.
  Symbol& withFrames(int n) { frames = n; return *this; }
  Symbol& label(int frame, std::string name);
  Symbol& place(std::string name, SymbolPtr sym, At a = {});
  Symbol& script(int frame, FrameScript s);
  // Adds to a frame's script (runs after what is there).
  Symbol& alsoScript(int frame, FrameScript s);
  Symbol& draw(DrawingPtr d);                          // the same picture on every frame
  Symbol& drawFrames(std::vector<DrawingPtr> perFrame);  // frame n shows perFrame[n-1] (last repeats)
  // Pictures that already exist elsewhere, chosen by frame.
  Symbol& drawBy(std::function<DrawingPtr(int frame)> f);
  // Pictures painted per frame when shown, hit or measured, and dropped again under the
  // shared budget (FrameStore); the way to give a symbol many frames of art. Frames past
  // `distinct` (0: the symbol's frame count, so set the frames first) show the last one.
  Symbol& drawBy(FramePainter paint, int distinct = 0);
  // Local box of the picture on `frame`, without painting a frame that was measured before.
  Rect frameBounds(int frame) const;
  Symbol& pointer(bool enabled, bool children) { mouseEnabled = enabled; mouseChildren = children; return *this; }
  Symbol& stopAt(int frame);  // a frame script that holds there

  // 0 when no frame has that label.
  int frameOf(std::string_view label) const;
  // Label of the nearest labelled frame at or before `frame`, or "" for none.
  std::string_view labelAt(int frame) const;

  static std::shared_ptr<Symbol> make(std::string className, int frames = 1);
};

// Linkage names -> symbols: the art library's index.
class SymbolLibrary {
 public:
  void add(SymbolPtr s);
  SymbolPtr find(std::string_view className) const;
  const std::map<std::string, SymbolPtr, std::less<>>& all() const { return byName_; }

 private:
  std::map<std::string, SymbolPtr, std::less<>> byName_;
};

}  // namespace eng
