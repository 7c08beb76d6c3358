#include "base/context.h"

namespace zuvo {

void EvalContext::AddError(std::u16string_view message) {
  if (errors_.size() < kMaxErrors) errors_.emplace_back(message);
}

}  // namespace zuvo
