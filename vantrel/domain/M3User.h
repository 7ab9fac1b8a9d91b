#pragma once
#include <memory>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::domain {

class M3ChurnBonus;

// The player's record. So far only the returning player's bonus.
class M3User : public foundation::Object {
 public:
  M3User();
  ~M3User() override;

  // Never null.
  M3ChurnBonus* m3ChurnBonus() const { return _m3ChurnBonus.get(); }
  // A server reply's user data; the domain model reads what it knows of it.
  virtual void updateData(const foundation::Value& response) { lastUpdate = response; }
  // The level record of a reply's "ended" map, as the user keeps it.
  virtual foundation::Value updateLevel(const foundation::Value& level) { return level; }

  foundation::Value lastUpdate;

 private:
  std::shared_ptr<M3ChurnBonus> _m3ChurnBonus;
};

}  // namespace vantrel::domain
