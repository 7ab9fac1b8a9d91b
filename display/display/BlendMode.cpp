/*
 * Looks up source and destination blend factors by mode name in a small fixed table, and throws
 * for a name the table lacks.
 */
#include "display/display/BlendMode.h"

#include <string_view>

#include "foundation/errors/ArgumentError.h"
#include "foundation/errors/Error.h"

namespace lumen::display {

namespace {
struct Factors {
  std::string_view name;
  int source, destination;
};
constexpr Factors sBlendFactors[] = {
    {"none", 1, 0},     {"normal", 1, 10}, {"add", 1, 1},  {"multiply", 2, 10},
    {"screen", 1, 10},  {"erase", 0, 10},  {"mask", 0, 5}, {"below", 8, 7},
};
}  // namespace

BlendMode::BlendMode() { throw foundation::errors::Error(""); }

// The unnamed flag has no effect: "screen" gives (1, 10) either way. The match is exact, so case
// matters.
std::pair<int, int> BlendMode::getBlendFactors(const std::string& mode, bool) {
  for (const Factors& f : sBlendFactors)
    if (f.name == mode) return {f.source, f.destination};
  throw foundation::errors::ArgumentError("Invalid blend mode " + mode, "BlendMode");
}

}  // namespace lumen::display
