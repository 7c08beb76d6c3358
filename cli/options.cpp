/*
 * Turns the arguments into a CliRequest, runs a store export or import when one is asked for, and
 * settles the CalculateOptions for a calculation. ParseCommandLine treats only -h and words
 * starting with "--" as options. Every other argument, and each one after "--", is an expression
 * line. ResolveOptions layers the stored settings, the stored or library constants, the flags and
 * the --constant definitions in that order, so later layers win.
 */
#include "cli/options.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include <iostream>

#include "cli/store_commands.h"
#include "library/applied/random.h"
#include "storage/calculation_settings.h"
#include "storage/constant_library.h"
#include "text/utf.h"

namespace zuvo {
namespace {

// from_chars must use the whole text and fit a long long; "12x", "+3" and an empty text fail, and
// "-3" parses but then misses the range.
bool ParseInt(const char* s, long long lo, long long hi, long long& out) {
  const char* end = s + std::strlen(s);
  auto [p, ec] = std::from_chars(s, end, out);
  return ec == std::errc() && p == end && out >= lo && out <= hi;
}

}  // namespace

bool ParseCommandLine(int argc, char** argv, CliRequest& r, std::string& problem) {
  bool only_expressions = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument whatever it looks like and advances i past it, so "--radix --auto"
    // tries to read "--auto" as the radix.
    auto value = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        problem = a + " needs " + what;
        return nullptr;
      }
      return argv[++i];
    };
    // -h and --help take the argument after them as the name of a help
    // entry unless it is an option ("-" and "^" are names of operators).
    auto help = [&] {
      r.help = true;
      if (i + 1 < argc) {
        const std::string_view next = argv[i + 1];
        // So "--help ^" and "--help -" take a topic, while "--help --radix" leaves it unset; only
        // the one following argument is looked at.
        if (!next.starts_with("--") && next != "-h") r.help_topic = argv[++i];
      }
    };
    // -h is tested before the expression rule below, which would otherwise take it as an
    // expression because its second character is not a dash.
    if (!only_expressions && a == "-h") {
      help();
      continue;
    }
    // Besides plain text, the empty argument, a lone "-" and single-dash arguments such as "-5" or
    // "-x" are expressions.
    if (only_expressions || a.empty() || a[0] != '-' || a == "-" || (a.size() > 1 && a[1] != '-')) {
      // Expressions may begin with "-" (a negative number): only "--words"
      // and -h are options.
      r.expressions.push_back(a);
      continue;
    }
    long long n;
    // The "--" itself is not kept; from here on -h and "--words" are expressions too.
    if (a == "--") {
      only_expressions = true;
    } else if (a == "--help") {
      help();
    } else if (a == "--version") {
      r.version = true;
    } else if (a == "--radix") {
      const char* v = value("a radix");
      if (!v) return false;
      if (!ParseInt(v, 2, 16, n) || (n != 2 && n != 8 && n != 10 && n != 16)) {
        problem = std::string("--radix must be 2, 8, 10 or 16, not ") + v;
        return false;
      }
      // A repeated option keeps its last value: "--radix 2 --radix 16" gives 16.
      r.radix = static_cast<int>(n);
    } else if (a == "--decimals") {
      const char* v = value("a number of decimals");
      if (!v) return false;
      if (!ParseInt(v, 0, 20, n)) {
        problem = std::string("--decimals must be a whole number from 0 to 20, not ") + v;
        return false;
      }
      r.decimals = static_cast<int>(n);
    } else if (a == "--auto") {
      r.automatic = true;
    } else if (a == "--inherit") {
      r.inherit = true;
    } else if (a == "--steps") {
      r.steps = true;
    } else if (a == "--constant") {
      const char* v = value("NAME=CONTENT");
      if (!v) return false;
      const std::string def = v;
      // The cut is at the first "=", so "a=b=c" names a with content "b=c"; an empty name is
      // allowed here and only meets AdmitConstant in ResolveOptions.
      const auto eq = def.find('=');
      if (eq == std::string::npos) {
        problem = "--constant takes NAME=CONTENT, got " + def;
        return false;
      }
      r.constants.emplace_back(def.substr(0, eq), def.substr(eq + 1));
    } else if (a == "--seed") {
      const char* v = value("a number");
      if (!v) return false;
      unsigned long long s;
      const char* end = v + std::strlen(v);
      // Parsed as unsigned, so a text with a sign such as "-1" is refused rather than wrapped.
      auto [p, ec] = std::from_chars(v, end, s);
      if (ec != std::errc() || p != end) {
        problem = std::string("--seed takes a whole number, not ") + v;
        return false;
      }
      r.seed = s;
    } else if (a == "--stored") {
      r.stored = true;
    } else if (a == "--library") {
      r.library = true;
    } else if (a == "--export-constants") {
      r.export_constants = true;
    } else if (a == "--import-constants") {
      const char* v = value("a file name or -");
      if (!v) return false;
      r.import_constants = v;
    } else if (a == "--export-history") {
      r.export_history = true;
    } else {
      problem = "unknown option " + a;
      return false;
    }
  }
  return true;
}

std::optional<int> RunStoreCommand(const CliRequest& r) {
  // Only the first requested of export constants, import constants and export history runs;
  // nullopt tells the caller none was asked for.
  LinePrefixStream err(std::cerr, "zuvo-calc: ");
  if (r.export_constants) return ExportConstants(DefaultStoreFolder(), std::cout, err);
  if (r.import_constants) return ImportConstantsArgument(DefaultStoreFolder(), *r.import_constants, std::cin, err);
  if (r.export_history) return ExportHistory(DefaultStoreFolder(), std::cout, err);
  return std::nullopt;
}

bool ResolveOptions(const CliRequest& r, CalculateOptions& options, std::string& problem) {
  // Stored settings and constants come first; the flags override them.
  ConstantList stored_constants;
  if (r.stored) {
    const StoredCalculation stored = LoadStoredCalculation(DefaultStoreFolder());
    // OptionsFromSettings replaces the whole options object; fields no flag sets below keep the
    // stored values.
    options = OptionsFromSettings(stored.settings, {});
    stored_constants = stored.constants;
  }
  // With both --stored and --library the library's constants replace the stored ones.
  if (r.library) stored_constants = LoadLibraryConstants(DefaultStoreFolder());
  // Assigned even with neither flag, so options.constants then becomes a default-constructed list.
  options.constants = stored_constants;
  if (r.radix) options.radix = *r.radix;
  if (r.decimals) options.decimals = *r.decimals;
  if (r.automatic) options.automatic = true;
  if (r.inherit) options.inherit = true;
  if (r.steps) options.steps = true;
  if (r.seed) SeedRandom(*r.seed);
  if (!r.constants.empty()) {
    // Stored constants are added with AddConstant, then each --constant definition goes through
    // AdmitConstant; the first refusal ends with a problem naming it, and the merged order comes
    // from ConstantsInOrder.
    PairStore library = NewConstantLibrary();
    for (const auto& [name, content] : stored_constants) AddConstant(library, name, content);
    for (const auto& [name, content] : r.constants) {
      const std::u16string n = Utf8ToUtf16(name), c = Utf8ToUtf16(content);
      if (auto refused = AdmitConstant(library, n, c)) {
        problem = "--constant " + name + ": " + Utf16ToUtf8(*refused);
        return false;
      }
    }
    options.constants = ConstantsInOrder(library);
  }
  return true;
}

}  // namespace zuvo
