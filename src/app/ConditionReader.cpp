// Reads conditions against the forms of ConditionForms.h and writes them back.
#include <cmath>
#include <vector>

#include "app/ConditionForms.h"
#include "app/Numbers.h"
#include "app/Observation.h"

namespace app {

namespace {

// Cuts the row's arguments at single spaces into views of the row's own text, so nothing is
// copied: "banner none|shown|hidden" gives two slots, and an empty string gives none. Slots keep
// the row's order, which readArgs and describe rely on.
std::vector<std::string_view> argsOf(const Observation& o) {
  std::vector<std::string_view> out;
  std::string_view rest = o.args;
  while (!rest.empty()) {
    const size_t end = rest.find(' ');
    out.push_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  return out;
}

// "a|b|c" -> "a, b or c"
std::string choices(std::string_view a) {
  std::string out;
  size_t from = 0;
  while (true) {
    const size_t bar = a.find('|', from);
    if (!out.empty()) out += bar == std::string_view::npos ? " or " : ", ";
    // For the last alternative bar is npos, and npos - from still exceeds what is left, so substr
    // takes the rest of the text.
    out += a.substr(from, bar - from);
    if (bar == std::string_view::npos) return out;
    from = bar + 1;
  }
}

// Compares whole alternatives, so "show" does not pass for "shown|hidden". A quoted word is
// refused even when its text matches.
bool isChoice(std::string_view a, const Word& w) {
  if (w.quoted || w.text.empty()) return false;
  size_t from = 0;
  while (true) {
    const size_t bar = a.find('|', from);
    if (a.substr(from, bar - from) == w.text) return true;
    if (bar == std::string_view::npos) return false;
    from = bar + 1;
  }
}

// Reads the words after the condition's word by the row; returns the error or "".
std::string readArgs(const Observation& o, WordSpan words, Condition& c) {
  const std::vector<std::string_view> args = argsOf(o);
  const std::string usage = "usage: " + usageOf(o);
  // Checked before the loop, so that words[i] exists for every slot.
  if (words.size() != args.size()) return usage;
  // Only a right word count gets this far. A later error therefore leaves c half filled with its
  // form already set, and callers must go by the returned text, not by c.
  c = Condition{};
  // Points at the row itself, so the row must live as long as the condition.
  c.form = &o;
  for (size_t i = 0; i < args.size(); ++i) {
    const Word& w = words[i];
    const std::string_view a = args[i];
    const std::string bad = "\"" + w.text + "\"";
    switch (shapeOf(a)) {
      case ArgShape::Path: {
        auto p = pathOf(w);
        if (!p) return "bad path " + bad + " (" + usage + ")";
        c.path = *p;
        break;
      }
      case ArgShape::Whole: {
        auto v = numberOf(w);
        // The floor comparison turns away fractions such as 2.5; the two bounds then keep the
        // value from 0 to kLargestWhole.
        if (!v || std::floor(*v) != *v || *v < 0 || *v > kLargestWhole)
          return bad + " is not a whole number from 0 to " + formatNumber(kLargestWhole) + " (" + usage + ")";
        c.number = *v;
        break;
      }
      case ArgShape::Number: {
        auto v = numberOf(w);
        if (!v) return bad + " is not a number (" + usage + ")";
        c.number = *v;
        break;
      }
      case ArgShape::Quoted:
        if (!w.quoted) return "the text must be in double quotes (" + usage + ")";
        c.text = w.text;
        break;
      case ArgShape::Choice:
        if (!isChoice(a, w)) return bad + " is not " + choices(a) + " (" + usage + ")";
        c.choice = w.text;
        break;
      case ArgShape::Fixed:
        // A quoted word never stands for a fixed one, so `opened "none"` fails here and is left to
        // the row that takes a quoted URL.
        if (w.quoted || w.text != a) return usage;
        break;
      case ArgShape::Name:  // a quoted "" names the empty label
        c.name = w.text;
        break;
    }
  }
  return {};
}

// How many fixed words the row starts with, when the words show all of them; -1 otherwise.
int fixedMatch(const Observation& o, WordSpan words) {
  int n = 0;
  for (std::string_view a : argsOf(o)) {
    if (shapeOf(a) != ArgShape::Fixed) break;
    // For `ad requests x` the row "requests N" gives 1, while "banner none|shown|hidden" gives -1
    // because its first fixed word differs.
    if (size_t(n) >= words.size() || words[n].quoted || words[n].text != a) return -1;
    ++n;
  }
  return n;
}

}  // namespace

// The table has static storage, so a Condition::form that points into it stays valid for the whole
// run.
std::span<const Observation> observations() { return kConditionForms; }

std::string usageOf(const Observation& o) {
  std::string out(o.word);
  if (!o.args.empty()) out += " " + std::string(o.args);
  return out;
}

// Walks the row's slots in order and takes each value from the field readArgs filled for that
// shape, so a new shape needs a case in both.
std::string describe(const Condition& c) {
  if (!c.form) return "?";
  std::string out(c.form->word);
  for (std::string_view a : argsOf(*c.form)) {
    out += ' ';
    switch (shapeOf(a)) {
      case ArgShape::Path: out += "@" + c.path; break;
      case ArgShape::Whole:
      case ArgShape::Number: out += formatNumber(c.number); break;
      case ArgShape::Quoted: out += quoteText(c.text); break;
      case ArgShape::Choice: out += c.choice; break;
      case ArgShape::Fixed: out += a; break;
      case ArgShape::Name: {
        // An empty name would vanish from the text and one with a blank would look like two words,
        // so these are written in quotes.
        const bool plain = !c.name.empty() && c.name.find_first_of(" \t\"#") == std::string::npos;
        out += plain ? c.name : quoteText(c.name);
        break;
      }
    }
  }
  return out;
}

std::string readCondition(WordSpan words, Condition& out, std::span<const Observation> forms) {
  if (words.empty()) return "a condition is missing";
  const Word& head = words[0];
  const WordSpan rest = words.subspan(1);
  std::vector<const Observation*> rows;
  for (const Observation& o : forms)
    if (!head.quoted && o.word == head.text) rows.push_back(&o);
  if (rows.empty()) return "unknown condition \"" + head.text + "\"";
  // With one candidate its own error is the most exact answer, so it is returned as it stands.
  if (rows.size() == 1) return readArgs(*rows[0], rest, out);
  // Table order decides between rows that share a word. A row that reads has reset out first, so
  // nothing from a failed attempt before it remains.
  for (const Observation* o : rows)
    if (readArgs(*o, rest, out).empty()) return {};
  // None of the alternatives reads: when the words pick one by its fixed words, what is wrong
  // with it; otherwise every alternative's usage.
  int best = 0;
  std::vector<const Observation*> picked;
  for (const Observation* o : rows) {
    const int m = fixedMatch(*o, rest);
    // A longer run of fixed words drops the rows picked so far. `ad banner maybe` picks only the
    // banner row, whose error then names "maybe"; `opened foo` picks none, so both usages of
    // `opened` are listed.
    if (m > best) picked.clear(), best = m;
    if (m == best && m > 0) picked.push_back(o);
  }
  if (picked.size() == 1) return readArgs(*picked[0], rest, out);
  std::string usage;
  for (const Observation* o : picked.empty() ? rows : picked) usage += (usage.empty() ? "" : " | ") + usageOf(*o);
  return "usage: " + usage;
}

ParsedCondition parseCondition(std::string_view body) {
  ParsedCondition out;
  Words words;
  // When the words cannot be split, the condition stays as constructed and only the error is
  // filled in.
  if (!splitWords(body, words, out.error)) return out;
  out.error = readCondition(words, out.cond);
  return out;
}

}  // namespace app
