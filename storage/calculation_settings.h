// The one mapping from the stored settings to the options of a calculation,
// shared by the desktop program and zuvo-calc --stored.
#pragma once

#include "base/calculate_options.h"
#include "storage/constant_library.h"
#include "storage/settings_store.h"

namespace zuvo {

// Radix, decimals, automatic decimals and inheritance as the settings say,
// with the given constants (the active library, or none).
CalculateOptions OptionsFromSettings(const Settings& settings, ConstantList constants);

}  // namespace zuvo
