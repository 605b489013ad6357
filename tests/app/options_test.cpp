/*
 * Checks the command line parser with argument lists cut from plain strings by a small splitter.
 * One test reads accepted options back from the parsed result, along with the defaults an empty
 * list gives; the other feeds rejected command lines and compares each error text whole. Rewording
 * an error therefore means changing its row here.
 */
#include <gtest/gtest.h>

#include "app/Options.h"
#include "promo/sim/SimScenario.h"

namespace app {
namespace {

// Cuts at spaces and drops empty pieces: where two spaces follow each other, the second gives j
// equal to i and nothing is pushed. There is no quoting, so a value with a space in it cannot be
// tested this way.
std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    size_t j = s.find(' ', i);
    // The last word has no space after it, so it ends at the string's end; i then passes the size
    // and the loop stops.
    if (j == std::string::npos) j = s.size();
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j + 1;
  }
  return out;
}

TEST(Options, EveryOption) {
  ParsedOptions p = parseOptions(words(
      "--headless --replay a.replay --trace a.trace --seed 42 --no-ads --ads test "
      "--ad-sim banner=fail --ad-sim init_ms=0 --feed-host https://feeds.example.com/ --size 1600x1200 --ca-file ca.pem --parental-gate off"));
  ASSERT_TRUE(p.ok()) << p.error;
  const Options& o = p.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.replay, "a.replay");
  EXPECT_EQ(o.trace, "a.trace");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_TRUE(o.noAds);
  EXPECT_EQ(o.ads, "test");
  // A repeated --ad-sim adds to the list in command line order rather than replacing the earlier
  // value.
  EXPECT_EQ(o.adSim, (std::vector<std::string>{"banner=fail", "init_ms=0"}));
  EXPECT_EQ(o.feedHost, "https://feeds.example.com/");
  EXPECT_EQ(o.width, 1600);
  EXPECT_EQ(o.height, 1200);
  EXPECT_EQ(o.caFile, "ca.pem");
  EXPECT_EQ(o.parentalGate, false);
  EXPECT_EQ(parseOptions(words("--parental-gate on")).options.parentalGate, true);

  ParsedOptions d = parseOptions({});
  ASSERT_TRUE(d.ok());
  EXPECT_FALSE(d.options.headless);
  EXPECT_EQ(d.options.ads, "none");
  EXPECT_FALSE(d.options.seed);
  EXPECT_EQ(d.options.width, 800);
  EXPECT_EQ(d.options.height, 600);
  EXPECT_FALSE(d.options.parentalGate);  // the build setting
  EXPECT_TRUE(d.options.caFile.empty());
  EXPECT_TRUE(parseOptions(words("--record play.replay")).ok());
  EXPECT_TRUE(parseOptions(words("--autoplay")).options.autoplay);
  ParsedOptions bot = parseOptions(words("--headless --autoplay --autoplay-rounds 11"));
  ASSERT_TRUE(bot.ok()) << bot.error;
  EXPECT_EQ(bot.options.autoplayRounds, 11);
  EXPECT_TRUE(parseOptions(words("--help")).options.help);
}

TEST(Options, BadCommandLinesSayWhy) {
  struct Case {
    const char* args;
    // A std::string, not a plain pointer, because the last row joins in the simulator's own key
    // list at run time.
    std::string error;
  };
  // An option's name is not taken as a value, so --trace followed by --headless lacks one. Where
  // --headless, --replay and --record meet, two rules are broken, and the clash of --record with
  // --headless is the one reported.
  const Case cases[] = {
      {"--bogus", "unknown option \"--bogus\""},
      {"replay.txt", "unknown option \"replay.txt\""},
      {"--replay", "--replay needs a value"},
      {"--trace --headless", "--trace needs a value"},
      {"--seed x", "--seed needs a whole number, not \"x\""},
      {"--seed 12a", "--seed needs a whole number, not \"12a\""},
      {"--ads real", "--ads is none or test, not \"real\""},
      {"--parental-gate maybe", "--parental-gate is on or off, not \"maybe\""},
      {"--ca-file", "--ca-file needs a value"},
      {"--size 800", "--size needs WxH (for example 1024x768), not \"800\""},
      {"--size 0x600", "--size needs WxH (for example 1024x768), not \"0x600\""},
      {"--size 800x", "--size needs WxH (for example 1024x768), not \"800x\""},
      {"--headless", "--headless needs --replay FILE or --autoplay"},
      {"--autoplay --replay a", "--autoplay and --replay do not go together"},
      {"--autoplay --record a", "--autoplay and --record do not go together"},
      {"--autoplay-rounds 2", "--autoplay-rounds needs --autoplay"},
      {"--autoplay --autoplay-rounds 0", "--autoplay-rounds needs a whole number from 1 to 1000000, not \"0\""},
      {"--autoplay --autoplay-rounds x", "--autoplay-rounds needs a whole number from 1 to 1000000, not \"x\""},
      {"--headless --replay a --record b", "--record needs the window (not --headless)"},
      {"--replay a --record b", "--record and --replay do not go together"},
      {"--ad-sim banner=fail", "--ad-sim needs --ads test"},
      {"--ads test --ad-sim", "--ad-sim needs a value"},
      {"--ads test --ad-sim colour=pink", "--ad-sim has no key \"colour\" (keys: " +
                                              promo::sim::Scenario::describeKeys() + ")"},
  };
  for (const Case& c : cases) EXPECT_EQ(parseOptions(words(c.args)).error, c.error) << c.args;
}

}  // namespace
}  // namespace app
