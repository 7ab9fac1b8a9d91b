#pragma once
#include <memory>
#include <optional>
#include <string>

#include "vantrel/booster/BonusHandler.h"

namespace vantrel::game {
class GameStone;
}
namespace vantrel::game::timeline::actions {
class BonusSwapAction;
}

namespace vantrel::booster {

// The swap booster ("move"): two taps ("rawClickEvent") on movable stones,
// anywhere on the board. The first is marked; the second locks the board
// under "BOOSTER" and spends the booster; once the server agreed both go
// to BonusSwapAction. Each tap taken is recorded for the replay, which
// plays it back through the same events.
class BonusSwapHandler : public BonusHandler {
 public:
  static constexpr const char* BOOSTER_NAME = "move";
  static constexpr const char* CLICK_SOUND = "7_boost_moove_click";
  static constexpr int FIRST = 1;
  static constexpr int SECOND = 2;

  BonusSwapHandler();
  ~BonusSwapHandler() override;
  BonusSwapHandler(const BonusSwapHandler&) = delete;
  BonusSwapHandler& operator=(const BonusSwapHandler&) = delete;

  std::optional<std::string> cursor() const override { return std::string("CursorSwap"); }
  bool prepare(BoosterController& controller) override;
  void handle() override;
  void cancel() override;
  virtual void stoneClickHandler(foundation::events::Event& event);
  virtual std::string getSound() const { return "8_boost_moove_action"; }

  const std::shared_ptr<game::GameStone>& first() const { return _firstStone; }
  const std::shared_ptr<game::GameStone>& second() const { return _secondStone; }

 protected:
  virtual void addAnimationToWrapper(const game::GameStone& stone, int id);
  virtual void addAction(std::shared_ptr<game::GameStone> one, std::shared_ptr<game::GameStone> two);
  // The action that carries out the swap of the two stones chosen, in the order chosen.
  virtual std::shared_ptr<game::timeline::actions::BonusSwapAction> createSwapAction(
      std::shared_ptr<game::GameStone> one, std::shared_ptr<game::GameStone> two);

 private:
  void subscribe(bool on);
  void unmark(const game::GameStone& stone);

  std::shared_ptr<game::GameStone> _firstStone;
  std::shared_ptr<game::GameStone> _secondStone;
  bool _subscribed = false;
  foundation::events::EventListener _onClick;
};

}  // namespace vantrel::booster
