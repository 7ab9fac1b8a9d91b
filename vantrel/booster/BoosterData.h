#pragma once
#include <memory>
#include <string>

#include "foundation/Object.h"

namespace vantrel::booster {

class BoosterButton;

// One booster of a panel: its name, its button and whether this game offers
// it at all.
class BoosterData : public foundation::Object {
 public:
  BoosterData(std::string name, std::shared_ptr<BoosterButton> button, bool exists)
      : _name(std::move(name)), _button(std::move(button)), _exists(exists) {}

  virtual const std::string& name() const { return _name; }
  // None when the panel's template lacks the button.
  virtual BoosterButton* button() const { return _button.get(); }
  virtual bool exists() const { return _exists; }

 private:
  std::string _name;
  std::shared_ptr<BoosterButton> _button;
  bool _exists;
};

}  // namespace vantrel::booster
