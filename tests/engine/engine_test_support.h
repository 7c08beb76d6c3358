// Helpers for the engine tests: UTF-8 literals in, UTF-8 texts out, so that
// failures print readable Chinese.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/context.h"
#include "base/value.h"
#include "engine/engine_reader.h"
#include "engine/evaluator.h"
#include "text/utf.h"

namespace zuvo {

// The tests evaluate in one context per thread and read its messages through
// these shorthands; each test empties the list first.
inline EvalContext& TestContext() {
  static thread_local EvalContext context = NewContext(10);
  return context;
}
// The test context, evaluating with the given decimals.
inline EvalContext& Ctx(int decimals = 10) {
  TestContext().SetDecimals(decimals);
  return TestContext();
}
inline void ClearErrors() { TestContext().ClearErrors(); }
inline void AddError(std::u16string_view message) { TestContext().AddError(message); }
inline std::size_t ErrorCount() { return TestContext().ErrorCount(); }
inline const std::vector<std::u16string>& Errors() { return TestContext().Errors(); }
inline Value Evaluate(std::u16string_view text, int decimals) { return Evaluate(text, Ctx(decimals)); }

}  // namespace zuvo

namespace zuvo::test {

inline std::u16string U(std::string_view utf8) { return Utf8ToUtf16(utf8); }
inline std::string S(std::u16string_view text) { return Utf16ToUtf8(text); }

// The messages of the error list, in order.
inline std::vector<std::string> Messages() {
  std::vector<std::string> out;
  for (const auto& m : Errors()) out.push_back(S(m));
  return out;
}

using Lines = std::vector<std::string>;

}  // namespace zuvo::test
