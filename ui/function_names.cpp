#include "ui/function_names.h"

#include <algorithm>

#include "engine/function_table.h"

namespace {

// The formula functions are read by the formula stage rather than the
// function table.
constexpr const char16_t* kFormulaNames[] = {u"累加",   u"积分",     u"导数",       u"函数值",      u"函数差值",
                                             u"多维累加", u"多维积分", u"多维函数值", u"多维函数差值"};

QStringList CollectNames() {
  QStringList names;
  for (const zuvo::FunctionEntry& entry : zuvo::FunctionTable())
    names << QString::fromUtf16(entry.name.data(), static_cast<qsizetype>(entry.name.size()));
  for (const char16_t* name : kFormulaNames) names << QString::fromUtf16(name);
  names.removeDuplicates();
  std::stable_sort(names.begin(), names.end(),
                   [](const QString& a, const QString& b) { return a.size() > b.size(); });
  return names;
}

}  // namespace

const QStringList& KnownFunctionNames() {
  static const QStringList names = CollectNames();
  return names;
}
