#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/geom/Point.h"
#include "vantrel/booster/BonusHandler.h"

namespace vantrel::game {
class Combination;
class GameStone;
class StartEffect;
}  // namespace vantrel::game

namespace vantrel::booster {

// The boosters aimed at one stone (paw, lollipop, wand): they wait for a tap
// ("clickEvent") the booster takes, keep the stone and spend the booster.
class BonusTapHandler : public BonusHandler {
 public:
  BonusTapHandler();
  ~BonusTapHandler() override;

  bool prepare(BoosterController& controller) override;
  void clear() override;
  virtual void onActivateBooster(foundation::events::Event& event);

  const std::shared_ptr<game::GameStone>& stone() const { return _stone; }

 protected:
  // Whether the tap on this stone is taken.
  virtual bool accepts(const game::GameStone& stone) const = 0;
  // The tap is recorded before the test (the lollipop's way) or only when taken.
  virtual bool recordsRefusedTaps() const { return false; }
  void subscribe(bool on);
  // A cycle of mode 2 that explodes `combinations`.
  void explode(std::vector<std::shared_ptr<game::Combination>> combinations, bool skipBonusSelector);

  std::shared_ptr<game::GameStone> _stone;
  foundation::geom::Point _coords;
  bool _subscribed = false;
  foundation::events::EventListener _onTap;
};

// The paw: explodes the whole row and column through the stone.
class BonusExcaliburHandler : public BonusTapHandler {
 public:
  std::optional<std::string> cursor() const override { return std::string("CursorExcalibur"); }
  void handle() override;
  virtual void usePaw();

 protected:
  bool accepts(const game::GameStone&) const override { return true; }
};

// The lollipop: the tapped stone explodes as a super paired with it.
class BonusLollipopHandler : public BonusTapHandler {
 public:
  std::optional<std::string> cursor() const override { return std::string("CursorLollipop"); }
  void handle() override;
  virtual void useWand();
  virtual std::vector<std::shared_ptr<game::GameStone>> getStones();
  virtual const game::StartEffect* getStartExplosionEffect() const;

 protected:
  bool accepts(const game::GameStone& stone) const override;
  bool recordsRefusedTaps() const override { return true; }
};

// The wand: destroys the tapped stone. The engine's handle only locks the
// board; the title's handler applies it.
class BonusWandHandler : public BonusTapHandler {
 public:
  std::optional<std::string> cursor() const override { return std::string("CursorWand"); }
  void handle() override;
  virtual void useWand();
  virtual std::optional<std::string> getSound() const { return std::string("3_Magic_stick"); }

 protected:
  bool accepts(const game::GameStone& stone) const override;
};

}  // namespace vantrel::booster
