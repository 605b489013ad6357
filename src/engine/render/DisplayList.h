// The display tree walked into a flat list of drawings with their stage transforms, for a
// backend to draw in order. Building it reads the tree and never changes it.
#pragma once

#include <vector>

#include "engine/display/Drawing.h"
#include "engine/display/Geometry.h"

namespace eng {

class Clip;

struct DisplayItem {
  DrawingPtr drawing;   // kept alive for the backend
  Affine matrix;        // local to stage units
  double alpha = 1;     // concatenated down the tree
  ColorOffset color;    // concatenated down the tree
  const Clip* clip = nullptr;  // the owner, for diagnostics and damage tracking
};

struct DisplayList {
  std::vector<DisplayItem> items;
  void clear() { items.clear(); }
};

// Walks `root` (visible clips only; alpha 0 subtrees skipped) into `out`, reusing its storage.
void buildDisplayList(const Clip& root, DisplayList& out);

}  // namespace eng
