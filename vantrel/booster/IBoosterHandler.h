#pragma once
#include <memory>
#include <optional>
#include <string>

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel::domain {
class BillingItem;
}
namespace vantrel::graphics {
class FieldWrapper;
}
namespace vantrel::game::timeline {
class ActionsFactory;
}

namespace vantrel::booster {

class BoosterController;

// What the booster controller needs of the handler of one booster: it
// picks the target, spends the booster once the server agreed, and ends
// every use (applied or not) with the controller's useEnd.
class IBoosterHandler {
 public:
  virtual ~IBoosterHandler() = default;

  virtual std::optional<std::string> cursor() const = 0;
  virtual std::optional<std::string> activateSound() const = 0;
  virtual const std::string& boosterName() const = 0;
  virtual void boosterName(std::string value) = 0;
  virtual void ed(foundation::events::IEventDispatcher* value) = 0;
  virtual void fieldWrapper(graphics::FieldWrapper* value) = 0;
  // The level's actions and views; set with the two above.
  virtual void factory(game::timeline::ActionsFactory* value) = 0;
  virtual const std::shared_ptr<domain::BillingItem>& associatedBillingItem() const = 0;
  virtual void associatedBillingItem(std::shared_ptr<domain::BillingItem> value) = 0;
  // False: the booster cannot be used now. A handler that needs no target
  // calls useApply from here.
  virtual bool prepare(BoosterController& controller) = 0;
  virtual void handle() = 0;
  virtual void cancel() = 0;
  virtual void clear() = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
};

}  // namespace vantrel::booster
