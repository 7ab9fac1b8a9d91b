#pragma once
#include "vantrel/domain/LocalShopProcessor.h"

namespace vantrel::domain {

// The offline purchase of a shop item for coins.
class M3LocalShopProcessor : public LocalShopProcessor {
 public:
  using LocalShopProcessor::LocalShopProcessor;
  bool buy(const std::string& itemName) override;
};

}  // namespace vantrel::domain
