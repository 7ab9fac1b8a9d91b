/*
 * Refuses each purchase: buy ignores its argument and returns false.
 */
#include "vantrel/domain/LocalShopProcessor.h"

namespace vantrel::domain {

bool LocalShopProcessor::buy(const std::string&) { return false; }

}  // namespace vantrel::domain
