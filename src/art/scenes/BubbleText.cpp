/*
 * Lays text out letter by letter, then paints it in layers from back to front: shadow, rings, then
 * gradient fills. One pass measures the width for centring, the next stores each visible letter's
 * position, and the layers reuse that list. Finishing a layer for the whole word keeps one
 * letter's ring from covering its neighbour's fill.
 */
#include "art/scenes/BubbleText.h"

#include <string>

namespace art::scenes {

double drawBubbleText(Drawing& d, std::string_view text, double cx, double baseline, const BubbleText& st) {
  struct Letter {
    std::string ch;
    double x, y;
  };
  std::vector<Letter> letters;
  double width = 0;
  for (size_t i = 0; i < text.size(); ++i) width += eng::estimateTextWidth(text.substr(i, 1), st.size, true);
  double x = cx - width / 2;
  int shown = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const std::string ch(text.substr(i, 1));
    const double adv = eng::estimateTextWidth(ch, st.size, true);
    // A space moves x on but takes no turn in the bobbing or colours: in "A B", A goes up and B
    // down.
    if (ch != " ") letters.push_back({ch, x, baseline + (shown++ % 2 ? st.bob : -st.bob)});
    x += adv;
  }
  auto el = [&](const Letter& l, Paint fill, Stroke outline, double dy = 0) {
    eng::TextEl t;
    t.text = l.ch;
    t.pos = {l.x, l.y + dy};
    t.size = st.size;
    t.align = eng::Align::Left;
    t.fill = std::move(fill);
    t.outline = outline;
    d.text(t);
  };
  if (st.shadow > 0 && !st.rings.empty()) {
    d.ghost(true);
    const Color sh = palette::shadow;
    for (const Letter& l : letters) el(l, solid(sh), {sh, st.rings.front().width}, st.shadow);
    d.ghost(false);
  }
  for (const Ring& r : st.rings)
    for (const Letter& l : letters) el(l, solid(r.color), {r.color, r.width});
  for (size_t i = 0; i < letters.size(); ++i) {
    const Letter& l = letters[i];
    const Color c = st.fills.empty() ? palette::white : st.fills[i % st.fills.size()];
    el(l, vertical(l.y - st.size * 0.72, l.y, lighten(c, 0.55), c), {});
  }
  return width;
}

}  // namespace art::scenes
