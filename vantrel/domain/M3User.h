#pragma once
#include <memory>

#include "foundation/Object.h"

namespace vantrel::domain {

class M3ChurnBonus;

// The player's record. So far only the returning player's bonus.
class M3User : public foundation::Object {
 public:
  M3User();
  ~M3User() override;

  // Never null.
  M3ChurnBonus* m3ChurnBonus() const { return _m3ChurnBonus.get(); }

 private:
  std::shared_ptr<M3ChurnBonus> _m3ChurnBonus;
};

}  // namespace vantrel::domain
