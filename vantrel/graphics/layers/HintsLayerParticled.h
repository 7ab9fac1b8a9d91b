#pragma once
#include <map>
#include <memory>
#include <vector>

#include "vantrel/graphics/layers/HintsLayer.h"

namespace lumen::display {
class DisplayObject;
}
namespace lumen::particles {
class PDParticleSystemOptimized;
}
namespace vantrel::game {
class BonusCollector;
class LevelCompleteController;
class LevelCounter;
}  // namespace vantrel::game
namespace vantrel::game::controllers {
class PosterController;
}
namespace vantrel::game::selector {
class IStoneSelector;
}
namespace vantrel::tutorial {
class HelpersHand;
}
namespace vantrel::ui::field::interfaces {
class IGameFieldUI;
}

namespace vantrel::graphics::layers {

class BaseCellLayer;
class IceLayer;
class InkLayer;
class PostersLayer;
class PuddleLayer;

// The hints layer the game uses: the move hint also gets a glowing outline
// around the cells of the match, bonus pairs nudge towards each other, and a
// rolling move gets the tutorial hand's swipe instead of the nudge. Near the
// end of a level the goal hint pulses what still counts for the open goals,
// on the board and on the goal panel. The two particle systems are made once
// per level and reused by every outline.
class HintsLayerParticled : public HintsLayer {
 public:
  using System = std::shared_ptr<lumen::particles::PDParticleSystemOptimized>;
  static constexpr double HINT_SCALE = 1.2;
  static constexpr double POSTER_SCALE = 1.07;
  static constexpr int PANEL_ITEMS = 6;

  HintsLayerParticled();
  ~HintsLayerParticled() override;

  void populate() override;
  void preDestroy() override;
  void show(CombinationPtr combination, double time) override;
  void clear() override;
  bool hasHintAnimation(const game::GameStone* stone) const override;

  virtual bool isLastRequirements();
  virtual void showRequirementHint();
  virtual void addHintDisplayObject(lumen::display::DisplayObject* displayObject, double scale = HINT_SCALE);
  virtual void clearHintTween(lumen::display::DisplayObject* displayObject);
  virtual void showBonus(CombinationPtr combination);
  virtual void showRoll(CombinationPtr combination);
  virtual void showParticles(CombinationPtr combination);
  virtual void removeSystem(System& system);
  virtual void clearArrow();
  virtual bool isBonusCreate(const CombinationPtr& combination);
  virtual bool isBonus(const CombinationPtr& combination) const;
  virtual bool isRolled(const CombinationPtr& combination) const;

  const System& systemH() const { return _systemH; }
  const System& systemV() const { return _systemV; }
  tutorial::HelpersHand* helpersHand() const { return _helpersHand.get(); }
  const std::vector<game::GameStone*>& handStones() const { return _handStones; }
  std::size_t goalHintCount() const { return _hintTweens.size(); }
  bool isGoalHinted(const lumen::display::DisplayObject* object) const { return _hintTweens.count(object) != 0; }

  INJECT_DECLARE();

 protected:
  game::BonusCollector* _bonusCollector = nullptr;
  game::LevelCounter* _counter = nullptr;
  game::LevelCompleteController* _lCController = nullptr;
  CellsLayer* _cellsLayer = nullptr;
  IceLayer* _iceLayer = nullptr;
  InkLayer* _inkLayer = nullptr;
  PuddleLayer* _puddleLayer = nullptr;
  game::controllers::PosterController* _postersController = nullptr;
  PostersLayer* _postersLayer = nullptr;
  ui::field::interfaces::IGameFieldUI* _gameFieldUI = nullptr;

  System _systemH;
  System _systemV;
  std::shared_ptr<tutorial::HelpersHand> _helpersHand;
  std::vector<game::GameStone*> _handStones;
  int _lastRequirementHintMove = 0;

 private:
  struct Pulse {
    std::weak_ptr<foundation::Object> object;
    float scale = 1;
  };
  // Pulses the stones the selector picks, or the cell views under them.
  void pulseStones(game::selector::IStoneSelector& selector);
  void pulseCells(game::selector::IStoneSelector& selector, BaseCellLayer* layer);
  void cancelCalls();
  void restorePulses();

  std::map<const lumen::display::DisplayObject*, Pulse> _hintTweens;
  // Made once: every hint timer's start and stop cancels them.
  const foundation::Callback<void(CombinationPtr)> _rollCall{this, &HintsLayerParticled::showRoll};
  const foundation::Callback<void(CombinationPtr)> _bonusCall{this, &HintsLayerParticled::showBonus};
  const foundation::Callback<void(CombinationPtr)> _particlesCall{this, &HintsLayerParticled::showParticles};
  const foundation::Callback<void()> _requirementCall{this, &HintsLayerParticled::showRequirementHint};
  const foundation::Callback<void()> _clearArrowCall{this, &HintsLayerParticled::clearArrow};
};

}  // namespace vantrel::graphics::layers
