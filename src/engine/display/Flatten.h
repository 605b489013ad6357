// Path commands flattened into polygons, into flat buffers that callers keep and reuse.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/display/Drawing.h"

namespace eng {

struct FlatPoly {
  uint32_t begin = 0, end = 0;  // range in the point buffer
  bool closed = false;          // ended by a close: its stroke has the closing segment
};

// Appends the subpaths of `cmds` to `pts` and `polys`. A bare move makes no polygon.
void flattenCmds(std::span<const PathCmd> cmds, double tolerance, std::vector<Point>& pts,
                 std::vector<FlatPoly>& polys);

}  // namespace eng
