#pragma once
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/gifts/GiftHelper.h"

namespace vantrel::gifts {

// Stands in for the match-3 layer's gift helper (request texts by kind and
// network, references, analytics names, quest events, the counters of a gift
// reply); so far it adds nothing to the base.
class M3GiftHelper : public GiftHelper {
 public:
  M3GiftHelper();
  ~M3GiftHelper() override;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::gifts
