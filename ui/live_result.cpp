#include "ui/live_result.h"

#include <vector>


namespace {

constexpr std::u16string_view kValueMark = u"计算结果为：";
constexpr std::u16string_view kMessageMark = u"为:";

// The listing of one line is either "算式k正确，计算结果为：VALUE" or
// "算式k错误，错误如下：" followed by "错误j为:MESSAGE" lines; the display
// wants the value or the first message without the sentence around it.
LiveResult FromListing(const std::vector<std::u16string>& listing) {
  LiveResult result;
  if (listing.empty()) return result;
  if (listing.size() >= 2) {
    const std::u16string& first = listing[1];
    const std::size_t mark = first.find(kMessageMark);
    result.text = mark == std::u16string::npos ? first : first.substr(mark + kMessageMark.size());
    result.is_error = true;
    return result;
  }
  const std::size_t mark = listing[0].find(kValueMark);
  if (mark != std::u16string::npos) result.text = listing[0].substr(mark + kValueMark.size());
  return result;
}

}  // namespace

LiveResult EvaluateLineForLive(std::u16string_view text, std::size_t line_index, const zuvo::CalculateOptions& options,
                               const std::atomic<bool>* stop, std::int64_t work_budget) {
  const std::vector<std::u16string> lines = zuvo::SplitLines(text);
  if (line_index >= lines.size()) return {};
  zuvo::Calculation calculation(options, stop, work_budget);
  std::vector<std::u16string> listing;
  // Without inheritance no line sees another, so only the asked one is run.
  for (std::size_t i = options.inherit ? 0 : line_index; i <= line_index; ++i) {
    listing = calculation.Line(lines[i]);
    if (calculation.Stopped()) break;
  }
  if (calculation.Stopped()) {
    LiveResult result;
    result.cut_short = true;
    return result;
  }
  return FromListing(listing);
}
