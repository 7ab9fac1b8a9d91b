#pragma once
#include <string>

#include "foundation/Object.h"

namespace vantrel::domain {

class LocalUserDataProcessor;

// Purchases for coins without the server; the generic store buys nothing.
class LocalShopProcessor : public foundation::Object {
 public:
  explicit LocalShopProcessor(LocalUserDataProcessor* dataProcessor) : _dataProcessor(dataProcessor) {}
  // True when the item was bought.
  virtual bool buy(const std::string& itemName);

 protected:
  LocalUserDataProcessor* _dataProcessor;
};

}  // namespace vantrel::domain
