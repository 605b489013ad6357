// What the next frames are expected to draw, guessed on the game's thread from the frame
// just drawn, for the window's texture cache to paint ahead of need:
// - the next frames of clips that are playing their own pictures (a twinkle, a brush
//   stroke), where they stand now, up to a frame with a script (which may stop or jump); and
//   of clips that the game moves on frame by frame (a curtain), as far again as they moved;
// - the children a playing clip places from its next frames on (the reveal's cells, each
//   painted for one frame), on the same frames;
// - pictures off the stage moving onto it (the title's unicorn sliding in), where they
//   arrive if they keep moving as they did;
// - pictures whose scale is moving (a zoom) at the next scale steps the motion reaches;
// - the pictures of the frame just drawn that were hidden under opaque ones (the scene under
//   a closed curtain), which show as soon as what hides them goes: first of all;
// - the pictures the next scene places (the main timeline's next frame, or the scene the game
//   said it goes to), on their first frames, from the symbols' definitions alone: nothing is
//   constructed, no script runs. When the game said this scene ends under its cover (the
//   loading sheet), what the cover hides is not listed, but for the pictures of clips the
//   main timeline keeps into the next scene (the unicorn the closing screen takes over),
//   listed for that scene.
// Guesses cost only painting time and room the cache can spare; a wrong one is never drawn.
#pragma once

#include <string>
#include <vector>

#include "engine/display/Stage.h"
#include "engine/render/DisplayList.h"
#include "engine/render/Upcoming.h"

namespace eng {

class Clip;
class SdlCompositor;
struct Symbol;

class Lookahead {
 public:
  // Frames of a playing clip looked at beyond the one drawn; frames a zoom is followed for
  // (it crosses a scale step every few frames, and each step paints all its pictures anew).
  static constexpr int kFrames = 2, kZoomFrames = 4;
  // A scene's first frames, while the reveal's cloth over its entry is closed: what a cover
  // hides then is listed as sure to show (`Upcoming::hidden`), later as a guess.
  static constexpr int kEntryFrames = kFrames + 1;

  // The pictures expected after `drawn`, which `root` (the main timeline) drew, `hidden` the
  // pictures it hid that the window does not hold, `next` where the game said it goes from
  // this scene (frame 0: the main timeline's next frame); nearest first.
  const std::vector<Upcoming>& after(const DisplayList& drawn, const Clip& root, const std::vector<Upcoming>& hidden,
                                     Stage::NextScene next = {});
  const std::vector<Upcoming>& after(const DisplayList& drawn, const Clip& root) { return after(drawn, root, none_); }
  // The pictures `timeline` shows on its first frame, from the symbols' definitions alone:
  // what the window's first frame draws, painted while the window opens.
  const std::vector<Upcoming>& opening(const Symbol& timeline);
  // The scene of the last frame looked at: the main timeline's frame.
  int scene() const { return scene_; }
  // Between frames: the pictures expected after the frame `comp` just drew of `stage` (its
  // list `drawn`), handed to the compositor's cache to paint ahead for this scene.
  void paintAhead(const DisplayList& drawn, const Stage& stage, SdlCompositor& comp);

 private:
  // How a clip stood in the last frame looked at.
  struct Seen {
    const Clip* clip = nullptr;
    size_t at = 0;  // its item's place in the frame's list
    double scale = 0;
    int frame = 0;
    Point place;  // its item's origin on the stage
  };
  // How `c` stood in the last frame (its last item, when it drew several); null if it did not draw.
  const Seen* lastSeen(const Clip* c) const;
  void nextFrames(const DisplayItem& it, const Seen* was);
  void zoom(const DisplayItem& it, double scale, const Seen* was);
  // The picture of `it`, off the stage now, where it comes onto it if it keeps moving.
  void arriving(const DisplayItem& it, const Seen* was);
  // The children that `parent`, playing, places on its next frames (once per clip a frame).
  void placedNext(const Clip& parent);
  // The pictures `s` shows on its first frames under `m` (the one it starts on and the next
  // kFrames, where a clip stopped bare at its start is played from), and those of its children.
  // `painted`: per-frame drawings too, which are painted here as they are asked for.
  void entry(const Symbol& s, const Affine& m, int scene, int depth, std::vector<Upcoming>& into,
             bool painted = false);
  // The entry of main timeline frame `next` after this scene.
  void entryOf(const Symbol& timeline, int next);
  // The pictures of `drawn` whose clips the main timeline keeps into the scene `next`.
  void lastingUnder(const DisplayList& drawn, const Clip& root, int next);

  std::vector<Upcoming> out_;
  const std::vector<Upcoming> none_{};  // no hidden pictures
  std::vector<Upcoming> entry_;  // the next scene's, `entryNext_`, from the scene `entryOf_`
  int entryOf_ = -1, entryNext_ = -1;
  bool entryCovered_ = false;
  // Names of the main timeline's clips kept from the scene `lastingOf_` into `lastingFor_`.
  std::vector<std::string> lasting_;
  int lastingOf_ = -1, lastingFor_ = -1;
  // This frame's clips and the last's, the last's in clip order; kept from frame to frame, so
  // looking ahead allocates nothing once the vectors have grown.
  std::vector<Seen> seen_, lastSeen_;
  std::vector<const Clip*> parents_;  // this frame's parents of drawn clips, looked at
  int scene_ = 0;
  int sceneFrames_ = 0;  // frames looked at in this scene before the last
};

}  // namespace eng
