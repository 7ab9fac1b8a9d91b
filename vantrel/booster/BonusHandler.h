#pragma once
#include <memory>
#include <optional>
#include <string>

#include "foundation/events/IEventDispatcher.h"
#include "vantrel/booster/IBoosterHandler.h"

namespace vantrel::graphics::layers {
class SelectedLayer;
}

namespace vantrel::booster {

// The common part of the handlers: the aim over the board while the target
// is chosen, the controller of the current use, the shop item that bought it.
class BonusHandler : public IBoosterHandler {
 public:
  static constexpr const char* ACTIVATE_SOUND = "2_Boost_activation";

  BonusHandler();
  ~BonusHandler() override;

  std::optional<std::string> cursor() const override { return std::nullopt; }
  std::optional<std::string> activateSound() const override { return std::string(ACTIVATE_SOUND); }
  const std::string& boosterName() const override { return _boosterName; }
  void boosterName(std::string value) override { _boosterName = std::move(value); }
  void ed(foundation::events::IEventDispatcher* value) override { _ed = value; }
  void fieldWrapper(graphics::FieldWrapper* value) override { _fieldWrapper = value; }
  void factory(game::timeline::ActionsFactory* value) override { _factory = value; }
  const std::shared_ptr<domain::BillingItem>& associatedBillingItem() const override { return _associatedBillingItem; }
  void associatedBillingItem(std::shared_ptr<domain::BillingItem> value) override {
    _associatedBillingItem = std::move(value);
  }
  bool prepare(BoosterController& controller) override;
  void handle() override;
  void cancel() override;
  void clear() override;
  void pause() override {}
  void resume() override {}
  virtual void clearSelected();

  BoosterController* controller() const { return _controller; }

 protected:
  void playSound(const std::string& id) const;
  // The marker over the board, when the level has its views.
  graphics::layers::SelectedLayer* selectedLayer() const;
  // Subscribes or drops `listener` for the board's taps of `type` on the dispatcher.
  void listenTaps(const char* type, foundation::events::EventListener& listener, bool on);

  std::shared_ptr<domain::BillingItem> _associatedBillingItem;
  std::string _boosterName;
  foundation::events::IEventDispatcher* _ed = nullptr;
  graphics::FieldWrapper* _fieldWrapper = nullptr;
  game::timeline::ActionsFactory* _factory = nullptr;
  BoosterController* _controller = nullptr;
};

}  // namespace vantrel::booster
