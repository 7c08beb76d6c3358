// Names written before a call bracket that are no function: found in one
// scan of a line before it is evaluated, so a typo such as sin(30) or 正炫(1)
// gets one message with a suggestion instead of one message per character.
// The desktop program runs the same scan while the user types to underline
// them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zuvo {

struct UnknownName {
  std::size_t start;        // position (0-based, UTF-16 code units) in the line
  std::size_t length;       // code units
  std::u16string name;      // the name as the line holds it after folding input forms
  std::u16string suggestion;  // the built-in name probably meant; empty when none
};

// The unknown names of the line, left to right. A name is a run of two or
// more ASCII letters and CJK ideographs right before ( （ or 【 (spaces may
// stand between) that holds a character other than the radix and hexadecimal
// letters A-F a-f O H o h, does not end in the name of a built-in function
// or of one of the constants, and is not a variable bound by the formula call
// around it. The line is read with its input forms folded (full-width
// letters are letters), so positions are those of the line as typed.
std::vector<UnknownName> FindUnknownNames(
    std::u16string_view line, const std::vector<std::pair<std::u16string, std::u16string>>& constants = {});

// The built-in name an unknown name probably means: the function with that
// ASCII alias (any case), else the one with that toneless pinyin (any case),
// else the first in registry order of the same length that differs in one
// character; empty when none fits.
std::u16string SuggestFunctionName(std::u16string_view name);

// The message for an unknown name: "“sin”不是可以识别的函数名，是否想输入“正弦”？" or,
// without a suggestion, "“xyz”不是可以识别的函数名！".
std::u16string UnknownNameMessage(const UnknownName& unknown);

}  // namespace zuvo
