/*
 * Reads the command line in one pass into Options, then checks which options go together. The
 * first error ends the reading, and what was read before it stays in the result, so callers must
 * look at the error before using the options. A repeated option replaces its earlier value, except
 * --ad-sim, which collects them. The combination checks come after the loop, so the order of
 * options on the line does not matter to them.
 */
#include "app/Options.h"

#include <charconv>

#include "promo/sim/SimScenario.h"

namespace app {

namespace {

// Splits at the first 'x' and needs a whole number from 1 to 16384 on each side. "1024x768" gives
// 1024 and 768; "x768" fails on its empty width, and "800x600x2" fails because "600x2" is not read
// to its end. The width is written before the height is checked, so a failure can leave `w`
// changed.
bool parseSize(const std::string& s, int& w, int& h) {
  const size_t x = s.find('x');
  if (x == std::string::npos) return false;
  auto num = [](std::string_view t, int& out) {
    auto r = std::from_chars(t.data(), t.data() + t.size(), out);
    return !t.empty() && r.ec == std::errc() && r.ptr == t.data() + t.size() && out >= 1 && out <= 16384;
  };
  const std::string_view sv(s);
  return num(sv.substr(0, x), w) && num(sv.substr(x + 1), h);
}

}  // namespace

std::string usage() {
  return std::string("usage: unicorn-salon [options]\n"
         "  --headless         no window and no audio device; needs --replay\n"
         "  --replay FILE      run a replay script (exit 0: every expect held, 1: one failed, 2: bad script)\n"
         "  --trace FILE       write the trace as JSON lines\n"
         "  --record FILE      in the window, record the player's input as a replay script\n"
         "  --autoplay         a bot plays the whole game through (headless: once, as fast as it can)\n"
         "  --autoplay-rounds N  the bot plays N times in all, pressing Replay between\n"
         "  --seed N           seed of the random generator\n"
         "  --no-ads           run as if the build setting noAds were true\n"
         "  --ads none|test    which ad service (default none; test: the simulated ad network)\n"
         "  --ad-sim KEY=VALUE a scenario knob of the simulated ad network (repeatable):\n"
         "                     ") +
         promo::sim::Scenario::describeKeys() + "\n"
         "  --feed-host URL    override the feed host\n"
         "  --ca-file FILE     trust this certificate authority too (a local HTTPS server)\n"
         "  --parental-gate on|off  ask a grown-up before an address leaves the game\n"
         "  --size WxH         window size, and the size of shot images (default 800x600)\n"
         "  --help             this text\n";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
  ParsedOptions out;
  Options& o = out.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the value of `a` and moves `i` past it, so the loop does not read
    // it again as an option. A following word that starts with "--" is not taken: "--replay --seed
    // 5" reports that --replay needs a value instead of looking for a script called "--seed". A
    // single dash does pass, and "--seed -5" is refused later by the number check.
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0) {
        out.error = a + " needs a value";
        return false;
      }
      into = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--replay") {
      if (!value(o.replay)) return out;
    } else if (a == "--trace") {
      if (!value(o.trace)) return out;
    } else if (a == "--record") {
      if (!value(o.record)) return out;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--autoplay-rounds") {
      if (!value(v)) return out;
      auto r = std::from_chars(v.data(), v.data() + v.size(), o.autoplayRounds);
      // Zero is refused because autoplayRounds uses it for "not given", and the check after the
      // loop relies on that.
      if (r.ec != std::errc() || r.ptr != v.data() + v.size() || o.autoplayRounds < 1 || o.autoplayRounds > 1000000) {
        out.error = "--autoplay-rounds needs a whole number from 1 to 1000000, not \"" + v + "\"";
        return out;
      }
    } else if (a == "--seed") {
      if (!value(v)) return out;
      // Read into a local first, so o.seed stays unset unless the whole word is a number. The type
      // is unsigned, so a minus sign is refused, and so is a number too large for 64 bits.
      uint64_t seed = 0;
      auto r = std::from_chars(v.data(), v.data() + v.size(), seed);
      if (r.ec != std::errc() || r.ptr != v.data() + v.size()) {
        out.error = "--seed needs a whole number, not \"" + v + "\"";
        return out;
      }
      o.seed = seed;
    } else if (a == "--no-ads") {
      o.noAds = true;
    } else if (a == "--ads") {
      if (!value(v)) return out;
      if (v != "none" && v != "test") {
        out.error = "--ads is none or test, not \"" + v + "\"";
        return out;
      }
      o.ads = v;
    } else if (a == "--ad-sim") {
      if (!value(v)) return out;
      // The knob is set on a throwaway Scenario just to learn whether it is accepted. The text
      // itself is kept, in the order given. Each knob is tried alone, so this does not check one
      // against another.
      if (std::string e = promo::sim::Scenario().set(v); !e.empty()) {
        out.error = e;
        return out;
      }
      o.adSim.push_back(v);
    } else if (a == "--feed-host") {
      if (!value(o.feedHost)) return out;
    } else if (a == "--ca-file") {
      if (!value(o.caFile)) return out;
    } else if (a == "--parental-gate") {
      if (!value(v)) return out;
      if (v != "on" && v != "off") {
        out.error = "--parental-gate is on or off, not \"" + v + "\"";
        return out;
      }
      // Storing false for "off" differs from leaving the option out, which keeps the optional
      // empty.
      o.parentalGate = v == "on";
    } else if (a == "--size") {
      if (!value(v)) return out;
      if (!parseSize(v, o.width, o.height)) {
        out.error = "--size needs WxH (for example 1024x768), not \"" + v + "\"";
        return out;
      }
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else {
      out.error = "unknown option \"" + a + "\"";
      return out;
    }
  }
  // One message at most is given, from the first rule that matches: --headless with --autoplay and
  // --record reports the autoplay conflict, not the missing window. --help lifts just this first
  // rule; the others still apply with it.
  if (o.headless && o.replay.empty() && !o.autoplay && !o.help) out.error = "--headless needs --replay FILE or --autoplay";
  else if (o.autoplay && !o.replay.empty()) out.error = "--autoplay and --replay do not go together";
  else if (o.autoplay && !o.record.empty()) out.error = "--autoplay and --record do not go together";
  else if (o.autoplayRounds && !o.autoplay) out.error = "--autoplay-rounds needs --autoplay";
  else if (o.headless && !o.record.empty()) out.error = "--record needs the window (not --headless)";
  else if (!o.replay.empty() && !o.record.empty()) out.error = "--record and --replay do not go together";
  else if (!o.adSim.empty() && o.ads != "test") out.error = "--ad-sim needs --ads test";
  return out;
}

}  // namespace app
