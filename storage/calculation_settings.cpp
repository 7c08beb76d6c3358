/*
 * Copies radix, decimal count, automatic decimals and answer inheritance from the settings into
 * fresh options, and moves the constants list in.
 */
#include "storage/calculation_settings.h"

#include <utility>

namespace zuvo {

CalculateOptions OptionsFromSettings(const Settings& settings, ConstantList constants) {
  CalculateOptions options;
  options.radix = settings.number_system;
  options.decimals = settings.decimal_number;
  options.automatic = settings.auto_size_enable;
  options.inherit = settings.answer_inherit;
  options.constants = std::move(constants);
  return options;
}

}  // namespace zuvo
