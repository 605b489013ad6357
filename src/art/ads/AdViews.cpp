/*
 * Builds the six test ad views in code: helpers paint vector pictures, and adViews wraps them as
 * named symbols and places the round buttons over three of them. Both question views share one
 * painter fed by a table of positions and words, so a layout change means editing the table and
 * the matching button places in adViews together. The set is built on the first call and kept, so
 * later calls hand out the same symbols in the same order.
 */
#include "art/ads/AdViews.h"

#include <string>

#include "art/ui/ButtonKit.h"
#include "art/ui/Icons.h"
#include "art/ui/PanelKit.h"

namespace art::ads {

using eng::Paint;
using eng::Path;
namespace pal = art::palette;

namespace {

const eng::Stroke kInk{pal::ink, pal::outline};

// Callers place y below the visual middle of the letters: the tag passes a y 10 under its centre
// for text of size 28.
void label(eng::Drawing& d, std::string text, double x, double y, double size, eng::Color fill,
           eng::Align align = eng::Align::Centre) {
  eng::TextEl t;
  t.text = std::move(text);
  t.pos = {x, y};
  t.size = size;
  t.align = align;
  t.fill = Paint::solid(fill);
  d.text(std::move(t));
}

// The gold "TEST AD" tag every view carries, centred on (cx, cy).
void testTag(eng::Drawing& d, double cx, double cy, double scale = 1) {
  // At scale 1.2 the tag is 180 x 55.2; the corner radius of half the height makes it a pill.
  const double w = 150 * scale, h = 46 * scale;
  d.fill(Path().roundRect(cx - w / 2, cy - h / 2, w, h, h / 2),
         Paint::linear({0, cy - h / 2}, {0, cy + h / 2}, {{0, ui::lighten(pal::gold, 0.3)}, {1, pal::gold}}),
         {pal::ink, 3 * scale});
  label(d, "TEST AD", cx, cy + 10 * scale, 28 * scale, pal::ink);
}

eng::DrawingPtr strip() {
  auto d = eng::Drawing::make();
  // Nothing in this picture varies along x, so stretching it sideways to the banner's width
  // distorts nothing.
  d->fill(Path().rect(0, 0, 100, 100),
          Paint::linear({0, 0}, {0, 100}, {{0, ui::lighten(pal::maneB, 0.55)}, {1, ui::lighten(pal::maneA, 0.5)}}));
  d->fill(Path().rect(0, 96, 100, 4), Paint::solid(pal::inkSoft));
  return d;
}

eng::DrawingPtr banner() {
  auto d = eng::Drawing::make();
  // The plate is inset to 628 x 84, which keeps its ink outline inside the 640 x 100 design box.
  d->fill(Path().roundRect(6, 8, kBannerW - 12, kBannerH - 16, 30), Paint::solid(pal::white), kInk);
  testTag(*d, 100, 50);
  ui::icons::star().drawInto(*d, 222, 50, 56, pal::goldDeep);
  label(*d, "Test banner", 268, 47, 34, pal::ink, eng::Align::Left);
  label(*d, "a sample ad that opens nothing", 270, 75, 20, pal::inkSoft, eng::Align::Left);
  // The first entry spells out std::tuple because the loop takes its element type from it; the
  // other entry is a bare brace list that converts to that type.
  for (auto [x, y, r] : {std::tuple{600.0, 30.0, 10.0}, {580.0, 70.0, 7.0}})
    d->fill(ui::sparkle(x, y, r), Paint::solid(pal::gold), {pal::ink, 2});
  return d;
}

eng::DrawingPtr shade() {
  auto d = eng::Drawing::make();
  // One flat colour looks the same at any stretch, and an alpha of 0.62 lets the game show through
  // dimly.
  d->fill(Path().rect(0, 0, 100, 100), Paint::solid(ui::withAlpha(pal::ink, 0.62)));
  return d;
}

// The icon goes on after the base so that it lies on top, raised by 2 and sized from the radius: r
// = 40 asks for an icon of 50, r = 70 for 87.5.
eng::SymbolPtr button(const char* className, ui::Tone tone, const ui::Icon& icon, double r) {
  auto d = eng::Drawing::make();
  ui::roundBase(*d, r, tone);
  icon.drawInto(*d, 0, -2, r * 1.25, tone.deep);
  return ui::buttonSymbol(className, d);
}

eng::DrawingPtr interstitial() {
  auto d = eng::Drawing::make();
  ui::card(*d, 40, 30, 720, 540, 48);
  // The sky reaches its lower colour at 0.75 of the height, y = 345, and blends into grass over
  // the last 75 units.
  d->fill(Path().roundRect(80, 120, 640, 300, 36),
          Paint::linear({0, 120}, {0, 420}, {{0, pal::skyTop}, {0.75, pal::skyBottom}, {1, pal::grass}}), kInk);
  ui::icons::star().drawInto(*d, 400, 250, 170, pal::goldDeep);
  for (auto [x, y, r] : {std::tuple{190.0, 190.0, 20.0}, {620.0, 170.0, 16.0}, {600.0, 340.0, 22.0}, {210.0, 350.0, 14.0}})
    d->fill(ui::sparkle(x, y, r), Paint::solid(pal::gold), {pal::ink, 2.5});
  // At this scale the tag spans y 56.4 to 111.6, so it fits between the card's top at 30 and the
  // picture's top at 120.
  testTag(*d, 400, 84, 1.2);
  label(*d, "Test interstitial", 400, 480, 46, pal::ink);
  label(*d, "a sample full-screen ad: close it to play on", 400, 522, 24, pal::inkSoft);
  return d;
}

// A question on a card: two lines, a caption, and the words under its two answer buttons.
struct Question {
  double x, y, w, h;        // the card
  double tagY, lineY, lineSize, captionY, captionSize;
  const char* lines[2];
  const char* caption;
  // Must match the x of the buttons placed in adViews, or the words no longer stand under their
  // buttons.
  double answerX[2], answerY;
  const char* answers[2];   // under the green and the red button
};

eng::DrawingPtr question(const Question& q) {
  auto d = eng::Drawing::make();
  ui::card(*d, q.x, q.y, q.w, q.h, 44);
  // The tag scales with the card: 680 wide gives a tag 170 wide, 500 gives 125. Texts and tag are
  // centred on x = 400, so a card needs x + w / 2 = 400, as 60 + 340 and 150 + 250 do.
  testTag(*d, 400, q.tagY, q.w / 600);
  // Lines are 1.2 text sizes apart: for the consent form, y = 176 and 214.4, leaving the caption
  // its place at 252.
  for (int i = 0; i < 2; ++i) label(*d, q.lines[i], 400, q.lineY + i * q.lineSize * 1.2, q.lineSize, pal::ink);
  label(*d, q.caption, 400, q.captionY, q.captionSize, pal::inkSoft);
  label(*d, q.answers[0], q.answerX[0], q.answerY, 27, pal::goDeep);
  label(*d, q.answers[1], q.answerX[1], q.answerY, 27, pal::stopDeep);
  return d;
}

const Question kConsent{60, 50, 680, 500, 104, 176, 32, 252, 20,
                        {"Grown-ups: may this game show ads", "chosen with your data?"},
                        "Test consent form of the simulated ad network", {250, 550}, 474,
                        {"Consent", "Do not consent"}};
const Question kTracking{150, 110, 500, 380, 156, 220, 30, 290, 18,
                         {"Allow this game to track", "you across other apps?"},
                         "Test tracking request of the simulated system", {300, 500}, 460,
                         {"Allow", "Don't allow"}};

// For the views without buttons: both pointer flags are switched off here, while the three views
// with buttons keep their defaults.
eng::SymbolPtr one(const char* className, eng::DrawingPtr d) {
  auto s = eng::Symbol::make(className);
  s->draw(std::move(d));
  s->pointer(false, false);
  return s;
}

}  // namespace

std::vector<eng::SymbolPtr> adViews() {
  static const std::vector<eng::SymbolPtr> views = [] {
    auto inter = eng::Symbol::make("AdTestInterstitial");
    inter->draw(interstitial());
    // With radius 40 the button covers x 676 to 756 and y 34 to 114, just inside the card's top
    // right corner.
    inter->place("closeBtn", button("AdCloseButton", ui::tone::red, ui::icons::cross(), 40), eng::at(716, 74));

    auto consent = eng::Symbol::make("AdConsentForm");
    consent->draw(question(kConsent));
    // The button's lower edge is at 360 + 70 = 430, which leaves room for its word at y = 474.
    consent->place("yesBtn", button("AdConsentYes", ui::tone::go, ui::icons::check(), 70), eng::at(250, 360));
    consent->place("noBtn", button("AdConsentNo", ui::tone::red, ui::icons::cross(), 70), eng::at(550, 360));

    auto tracking = eng::Symbol::make("AdTrackingDialog");
    tracking->draw(question(kTracking));
    tracking->place("allowBtn", button("AdTrackingAllow", ui::tone::go, ui::icons::check(), 56), eng::at(300, 370));
    tracking->place("denyBtn", button("AdTrackingDeny", ui::tone::red, ui::icons::cross(), 56), eng::at(500, 370));

    return std::vector<eng::SymbolPtr>{one("AdStrip", strip()), one("AdTestBanner", banner()), one("AdShade", shade()),
                                       inter, consent, tracking};
  }();
  return views;
}

}  // namespace art::ads
