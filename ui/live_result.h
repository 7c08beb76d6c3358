// The result of one input line as the main window shows it while the user
// types. This is the one place where the live display calls the engine.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/calculate.h"

struct LiveResult {
  // The value text, or the first message of the line; empty for a line that
  // gives the empty value or does not exist.
  std::u16string text;
  bool is_error = false;
  // The evaluation ran out of work budget or was stopped before the line
  // was done; `text` is then empty.
  bool cut_short = false;
};

// How many evaluation steps one live evaluation may take: enough for
// everyday formulas (累加 over some hundred thousand terms), few enough that
// a huge one gives up within about half a second and leaves it to the
// calculate button.
inline constexpr std::int64_t kLiveWorkBudget = 2000000;

// Evaluates line `line_index` (0-based) of the input text as the calculate
// button would: with inheritance on, the lines before it are evaluated first
// so that 结果n names their results. Runs on the calling thread under the
// given stop flag and work budget and touches no store, so it never writes
// history. Meant for a worker thread: it sets and clears that thread's stop
// flag and budget.
LiveResult EvaluateLineForLive(std::u16string_view text, std::size_t line_index, const zuvo::CalculateOptions& options,
                               const std::atomic<bool>* stop, std::int64_t work_budget = kLiveWorkBudget);
