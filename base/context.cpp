/*
 * Caps a line's messages at kMaxErrors and records its steps: a repeat of the last step is dropped
 * before the full check, so it is not counted as omitted, and a long text is shortened to its two
 * ends.
 */
#include "base/context.h"

namespace zuvo {

void EvalContext::AddError(std::u16string_view message) {
  if (errors_.size() < kMaxErrors) errors_.emplace_back(message);
}

void StepTrace::Record(std::u16string_view text) {
  if (!steps_.empty() && steps_.back() == text) return;
  if (Full()) {
    Omit();
    return;
  }
  if (text.size() <= 2 * kKeptEnd) {
    steps_.emplace_back(text);
    return;
  }
  // A text of 5000 characters keeps its first and last 2000, joined by one ellipsis.
  std::u16string kept(text.substr(0, kKeptEnd));
  kept += u'…';
  kept += text.substr(text.size() - kKeptEnd);
  steps_.push_back(std::move(kept));
}

}  // namespace zuvo
