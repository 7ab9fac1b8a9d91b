#include "vantrel/tutorial/HelpersHand.h"

namespace vantrel::tutorial {

HelpersHand::~HelpersHand() = default;

}  // namespace vantrel::tutorial
