#include "ui/function_names.h"

#include "engine/function_table.h"

namespace {

QStringList CollectNames() {
  QStringList names;
  // The registry runs from longer names to shorter ones, the order in which
  // the highlighter must try them.
  for (const zuvo::BuiltinFunction& f : zuvo::Registry())
    names << QString::fromUtf16(f.name.data(), static_cast<qsizetype>(f.name.size()));
  return names;
}

}  // namespace

const QStringList& KnownFunctionNames() {
  static const QStringList names = CollectNames();
  return names;
}
