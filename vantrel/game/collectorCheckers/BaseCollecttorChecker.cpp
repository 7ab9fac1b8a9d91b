/*
 * Holds the base check, which throws: a checker that lacks its own fails at the first call instead
 * of refusing every shape.
 */
#include "vantrel/game/collectorCheckers/BaseCollecttorChecker.h"

#include "foundation/errors/Error.h"

namespace vantrel::game::collectorCheckers {

bool BaseCollecttorChecker::check(const Combination&) const {
  throw foundation::errors::Error("BaseCollecttorChecker check must overwritten");
}

}  // namespace vantrel::game::collectorCheckers
