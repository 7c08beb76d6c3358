#include "engine/group_walk.h"

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <optional>
#include <vector>

#include "base/char_sets.h"
#include "engine/dispatch.h"
#include "engine/evaluator.h"
#include "engine/formatting.h"
#include "engine/function_table.h"
#include "engine/operators.h"

namespace zuvo {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// What the registry's names look like from the text: their longest length
// and every character they use.
struct NameShape {
  std::size_t longest = 0;
  std::bitset<0x10000> chars;
};

const NameShape& Names() {
  static const NameShape shape = [] {
    NameShape s;
    for (const BuiltinFunction& f : Registry()) {
      s.longest = std::max(s.longest, f.name.size());
      for (char16_t c : f.name) s.chars.set(c);
    }
    return s;
  }();
  return shape;
}

bool HoldsNameChar(std::u16string_view text) {
  for (char16_t c : text)
    if (Names().chars.test(c)) return true;
  return false;
}

// The text lives in one buffer with a gap at the place being rewritten:
// characters before the gap sit at their place in the text, characters after
// it at the end of the buffer. Positions of brackets are places in the
// buffer, which stay put for every character the gap does not pass over.
// Groups are taken in the order their brackets opened, last first, so the gap
// only ever moves towards the start, and every character is moved past it at
// most once.
class GroupWalk {
 public:
  GroupWalk(std::u16string text, EvalContext& context) : context_(context) {
    formulas_ = MayHoldFormulaCall(text);
    Rebuild(std::move(text));
  }

  Value Run() {
    for (;;) {
      if (context_.SpendWorkStep()) return Value::Empty();
      if (formulas_) {
        // A pass with formula calls runs as a pass over the text paired
        // afresh, whose literal test sees the text as the calls left it.
        std::u16string work = Flatten();
        if (std::optional<Value> end = RepairingPass(work, context_)) return *end;
        formulas_ = MayHoldFormulaCall(work);
        Rebuild(std::move(work));
        continue;
      }
      if (rebuild_) {
        Rebuild(Flatten());
      }
      const std::size_t top = FindTop();
      if (top == kNone) return EvaluateOperators(WholeText(), context_, scan_);
      if (!EvaluateGroup(top)) return Value::Empty();
      if (context_.RecordsSteps()) context_.RecordStep(Flatten());
    }
  }

 private:
  enum class State { kWaiting, kLiteral, kGone };
  struct Pair {
    std::size_t open, close;  // places in the buffer
    std::size_t parent;       // the pair around it, or kNone
    std::size_t prev, next;   // the live pairs in the order of their openers
    State state;
  };

  // ---- The buffer ------------------------------------------------------------
  std::u16string_view Before() const { return {buf_.data(), gap_start_}; }
  std::u16string_view From(std::size_t place) const { return {buf_.data() + place, buf_.size() - place}; }
  std::u16string Flatten() const {
    std::u16string t(Before());
    t.append(From(gap_end_));
    return t;
  }
  std::u16string_view WholeText() {
    if (gap_end_ == buf_.size()) return Before();
    MoveGap(0, kNone);
    return From(gap_end_);
  }

  // Lays the text out afresh with the gap at its end and every pair waiting.
  void Rebuild(std::u16string text) {
    const std::size_t length = text.size();
    buf_ = std::move(text);
    buf_.resize(length + 64 + length / 8);
    gap_start_ = length;
    gap_end_ = buf_.size();
    pairs_.clear();
    waiting_.clear();
    std::vector<std::size_t> open;
    for (std::size_t p = 0; p < length; ++p) {
      const char16_t c = buf_[p];
      if (In(kGroupOpeners, c)) {
        const std::size_t i = pairs_.size();
        pairs_.push_back({p, BracketPair::kUnclosed, open.empty() ? kNone : open.back(), i == 0 ? kNone : i - 1,
                          kNone, State::kWaiting});
        if (i > 0) pairs_[i - 1].next = i;
        open.push_back(i);
        waiting_.push_back(i);
      } else if (In(kGroupClosers, c)) {
        pairs_[open.back()].close = p;
        open.pop_back();
      }
    }
    rebuild_ = false;
  }

  // Moves the gap back to `place`. The characters it passes go behind it;
  // the brackets among them are those of pair `from` and of the pairs opened
  // after it up to the gap, and the closers of pairs around `from` (kNone:
  // there are no brackets among them).
  void MoveGap(std::size_t place, std::size_t from) {
    if (place == gap_start_) return;
    const std::size_t shift = gap_end_ - gap_start_;
    for (std::size_t i = from; i != kNone && pairs_[i].open < gap_start_; i = pairs_[i].next) {
      pairs_[i].open += shift;
      if (pairs_[i].close < gap_start_) pairs_[i].close += shift;
    }
    if (from != kNone)
      for (std::size_t a = pairs_[from].parent; a != kNone && pairs_[a].close < gap_start_; a = pairs_[a].parent)
        pairs_[a].close += shift;
    const std::size_t moved = gap_start_ - place;
    std::char_traits<char16_t>::move(buf_.data() + gap_end_ - moved, buf_.data() + place, moved);
    gap_start_ = place;
    gap_end_ -= moved;
  }

  // Moves the gap on to the bracket of a negative number just written back,
  // past the "*" that may stand before it (no bracket among them).
  void SkipToValuePair(std::size_t place) {
    const std::size_t moved = place - gap_end_;
    std::char_traits<char16_t>::move(buf_.data() + gap_start_, buf_.data() + gap_end_, moved);
    gap_start_ += moved;
    gap_end_ = place;
  }

  // Widens the gap to hold at least `need` characters; the text after it
  // moves to the end of the larger buffer.
  void Widen(std::size_t need) {
    const std::size_t more = std::max(need, buf_.size());
    const std::size_t old_end = gap_end_;
    buf_.insert(gap_end_, more, u' ');
    gap_end_ += more;
    for (Pair& p : pairs_) {
      if (p.state == State::kGone) continue;
      if (p.open >= old_end) p.open += more;
      if (p.close != BracketPair::kUnclosed && p.close >= old_end) p.close += more;
    }
  }

  // ---- Choosing the group -------------------------------------------------------
  bool HoldsAnother(std::size_t i) const {
    const std::size_t n = pairs_[i].next;
    return n != kNone && pairs_[i].open < pairs_[n].open && pairs_[i].close > pairs_[n].close;
  }

  // The pair opened last that is not a negative number: the waiting pairs are
  // tested from the last one on, with the gap moved to each.
  std::size_t FindTop() {
    while (!waiting_.empty()) {
      const std::size_t t = waiting_.back();
      if (pairs_[t].open >= gap_end_) SkipToValuePair(pairs_[t].open);
      else MoveGap(pairs_[t].open, t);
      const Pair& p = pairs_[t];
      if (HoldsAnother(t) ||
          !IsNegativeLiteralGroup(Before(), std::u16string_view(buf_).substr(p.open, p.close - p.open + 1)))
        return t;
      pairs_[t].state = State::kLiteral;
      waiting_.pop_back();
    }
    return kNone;
  }

  // Evaluates the group at the gap as a call or as a plain group and writes
  // its value back; false when the evaluation ends.
  bool EvaluateGroup(std::size_t t) {
    waiting_.pop_back();
    const Pair p = pairs_[t];
    std::optional<std::u16string_view> argument;
    if (p.close > p.open + 1) argument = std::u16string_view(buf_).substr(p.open + 1, p.close - p.open - 1);
    if (const BuiltinFunction* f = MatchFunction(Before(), gap_start_, FunctionKind::kCall)) {
      Value result;
      const CallOutcome outcome = CallFunction(*f, argument, context_, result);
      if (outcome == CallOutcome::kEndEvaluation) return false;
      if (outcome == CallOutcome::kRejected) result = Value::Zero();
      MoveGap(gap_start_ - f->name.size(), kNone);
      WriteBack(t, result);
      return true;
    }
    if (!argument) return false;
    WriteBack(t, EvaluateOperators(*argument, context_, scan_));
    return true;
  }

  // ---- Writing back ---------------------------------------------------------------
  // Replaces the stretch from the gap to the closer of pair t by the value's
  // text, with "*" where it meets another value, as ReplaceWithValue does.
  void WriteBack(std::size_t t, const Value& value) {
    std::u16string text = ValueToExpressionText(value);
    const std::size_t end = pairs_[t].close + 1;
    if (!text.empty()) {
      std::size_t b = gap_start_;
      while (b > 0 && buf_[b - 1] == u' ') --b;
      if (b > 0 && In(kValueEndChars, buf_[b - 1])) text.insert(text.begin(), u'*');
      std::size_t a = end;
      while (a < buf_.size() && buf_[a] == u' ') ++a;
      if (a < buf_.size() && In(kOpensAfterValue, buf_[a])) text.push_back(u'*');
    }
    const std::size_t before = pairs_[t].prev, parent = pairs_[t].parent;
    std::size_t after = t;
    for (; after != kNone && pairs_[after].open < end; after = pairs_[after].next) pairs_[after].state = State::kGone;
    Link(before, after);
    gap_end_ = end;
    if (gap_end_ - gap_start_ < text.size()) Widen(text.size());
    gap_end_ -= text.size();
    std::copy(text.begin(), text.end(), buf_.begin() + static_cast<std::ptrdiff_t>(gap_end_));
    AddPairsOfValue(text, before, after, parent);
    NoteNeighbours(text, after);
  }

  void Link(std::size_t before, std::size_t after) {
    if (before != kNone) pairs_[before].next = after;
    if (after != kNone) pairs_[after].prev = before;
  }

  // A negative number is written back in brackets: a new pair in the place of
  // the group, waiting on top of all others.
  void AddPairsOfValue(std::u16string_view text, std::size_t before, std::size_t after, std::size_t parent) {
    std::vector<std::size_t> open;
    std::size_t last = before;
    for (std::size_t k = 0; k < text.size(); ++k) {
      if (In(kGroupOpeners, text[k])) {
        const std::size_t i = pairs_.size();
        pairs_.push_back({gap_end_ + k, BracketPair::kUnclosed, open.empty() ? parent : open.back(), last, after,
                          State::kWaiting});
        Link(last, i);
        Link(i, after);
        last = i;
        open.push_back(i);
        waiting_.push_back(i);
      } else if (In(kGroupClosers, text[k])) {
        pairs_[open.back()].close = gap_end_ + k;
        open.pop_back();
      }
    }
  }

  // The value joins the text before and after it. A formula name formed
  // across a join makes the next pass look for formula calls; a function name
  // formed before a negative number already passed over (only possible when
  // the value is empty or holds a character of a name) makes the next pass
  // lay the pairs out afresh.
  void NoteNeighbours(std::u16string_view text, std::size_t after) {
    std::u16string joint;
    if (gap_start_ > 0) joint.push_back(buf_[gap_start_ - 1]);
    joint.append(text);
    const std::size_t next = gap_end_ + text.size();
    if (next < buf_.size()) joint.push_back(buf_[next]);
    if (MayHoldFormulaCall(joint)) formulas_ = true;
    if (!text.empty() && !HoldsNameChar(text)) return;
    for (std::size_t i = after; i != kNone && pairs_[i].open < next + Names().longest; i = pairs_[i].next) {
      if (pairs_[i].state != State::kLiteral) continue;
      const Pair& p = pairs_[i];
      if (!IsNegativeLiteralGroup(TextBefore(p.open), std::u16string_view(buf_).substr(p.open, p.close - p.open + 1)))
        rebuild_ = true;
    }
  }

  // Up to the longest name's length of the text before a place after the gap.
  std::u16string TextBefore(std::size_t place) const {
    const std::size_t want = Names().longest;
    const std::size_t right = std::min(want, place - gap_end_);
    std::u16string t(Before().substr(gap_start_ - std::min(gap_start_, want - right)));
    t.append(std::u16string_view(buf_).substr(place - right, right));
    return t;
  }

  EvalContext& context_;
  std::u16string buf_;
  std::size_t gap_start_ = 0, gap_end_ = 0;
  std::vector<Pair> pairs_;
  std::vector<std::size_t> waiting_;  // pairs not yet found to be negative numbers, in order
  ScanBuffers scan_;
  bool formulas_ = false;  // the text may hold a formula call
  bool rebuild_ = false;   // the pairs must be laid out afresh
};

}  // namespace

bool PairsCleanly(std::u16string_view text) {
  std::u16string open;
  std::size_t openers = 0;
  for (char16_t c : text) {
    const auto opener = kGroupOpeners.find(c);
    if (opener != std::u16string_view::npos) {
      if (++openers > kMaxBracketPairs) return false;
      open.push_back(c);
      continue;
    }
    const auto closer = kGroupClosers.find(c);
    if (closer == std::u16string_view::npos) continue;
    if (open.empty() || open.back() != kGroupOpeners[closer]) return false;
    open.pop_back();
  }
  return open.empty();
}

Value WalkGroups(std::u16string text, EvalContext& context) { return GroupWalk(std::move(text), context).Run(); }

bool IsNegativeLiteralGroup(std::u16string_view before, std::u16string_view group) {
  if (group.size() < 3 || group[1] != u'-') return false;
  if (CountOperatorSigns(group) != 1) return false;
  return MatchFunction(before, before.size(), FunctionKind::kCall) == nullptr;
}

}  // namespace zuvo
