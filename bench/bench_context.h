// The evaluation context the benchmarks run in, one per thread.
#pragma once

#include "base/context.h"
#include "engine/engine_reader.h"

namespace zuvo::bench {

inline EvalContext& Ctx(int decimals = 10) {
  static thread_local EvalContext context = NewContext(10);
  context.SetDecimals(decimals);
  return context;
}

}  // namespace zuvo::bench
