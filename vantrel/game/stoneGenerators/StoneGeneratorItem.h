#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/LevelCounterSlot.h"

namespace vantrel {
class FieldBuilderDO;
}
namespace vantrel::dataSourcesObjs {
class ParsedMinMaxOnCameraDataSource;
}
namespace vantrel::game {
class AbstractStonePathfinder;
class GameCell;
class GameField;
class GameStone;
class LevelCompleteController;
class LevelCounter;
class StoneCounter;
class StoneEffect;
class StoneType;
}  // namespace vantrel::game
namespace vantrel::game::selector {
class IStoneSelector;
}

namespace vantrel::game::stoneGenerators {

class StoneGeneratorItemConfig;

// One balance entry bound to the level: its limits against the board, its
// quota and period counters (kept in the level counter, so entries of one
// kind share them) and the stones it makes.
class StoneGeneratorItem final : public foundation::Object {
 public:
  using StonePtr = std::shared_ptr<GameStone>;
  using StoneList = std::vector<StonePtr>;
  using SelectorList = std::vector<std::unique_ptr<selector::IStoneSelector>>;
  using TypeList = std::vector<const StoneType*>;
  using EffectList = std::vector<const StoneEffect*>;

  // The cell every stone of addWait is tested on.
  static GameCell& helpCell();

  explicit StoneGeneratorItem(std::shared_ptr<StoneGeneratorItemConfig> config);
  ~StoneGeneratorItem() override;

  // Runs after injection.
  virtual void initialise();
  virtual StoneGeneratorItemConfig* config() const { return _config.get(); }
  virtual void resetLastStoneCollectedMove();
  virtual int getOnFieldCount();
  virtual int getOnCurrentCameraCount();
  // How many of the stones satisfy the selector, each tested on helpCell.
  virtual int addWait(const std::map<const GameCell*, StonePtr>& cells, selector::IStoneSelector& condition);
  // Null when the entry counts through its default condition.
  virtual const SelectorList* getConditions() const;
  virtual const TypeList& getTypes() const { return _types; }
  // Null when the entry has no effect set.
  virtual const EffectList* getEffects() const;
  // The override for the current camera when (x, y) is in the active area.
  virtual dataSourcesObjs::ParsedMinMaxOnCameraDataSource* getCurrentCameraConfig(int x, int y);
  virtual bool checkCountOnField(bool checkCamera, int x, int y);
  virtual void resetLevelSessionAvailable();
  virtual void decreaseAvailableCounter();
  virtual void increaseAvailableCounter();
  virtual void updatePeriodCounter();
  virtual bool isAvailableForStart(bool onlyRegulars, const StoneEffect* currentEffect, int x, int y);
  virtual bool isAvailableForFall(bool allowRunes, int x, int y);
  virtual bool isItemMatchesFilter(bool filterFieldMax, bool filterLevelCount, bool filterStartFall, bool checkCamera,
                                   int x, int y);
  virtual bool isPeriodical(bool onlyDropReady);
  virtual bool isMinimumUnresolved(int x, int y, bool checkCamera);
  // A new stone at (0, 0). A fake one advances only the colour bag and the
  // line effect.
  virtual StonePtr createStone(bool updatePeriod, bool isFake = false);
  // Null for an entry without random colours.
  virtual std::shared_ptr<StoneList> createRandomColoredGameStonesForThumbs();
  virtual bool increaseAvailableIfFit(GameStone* stone);
  virtual bool decreaseAvailableIfFit(GameStone* stone);
  virtual bool updateCollectPeriodIfFit(GameStone* stone);
  virtual bool checkStoneFit(GameStone* stone);

  // Moves made by the player and the opponent.
  int getUserMovesCount() const;
  // 1 without a quota.
  int getLevelSessionAvailable() const;
  bool checkFallStart() const;

  // With no field limit, quota or late start only the rune rule can refuse
  // a fall: the group answers those items without asking them.
  bool fallsFreely() const { return _freeFall; }
  bool isRune() const { return _rune; }

  const std::string& availableKey() const { return _availableKey; }
  const std::string& periodCountdownKey() const { return _periodCountdownKey; }

 private:
  INJECT_DECLARE();

  int countInActiveArea(selector::IStoneSelector& condition);
  bool fallAllowedByConfig(bool allowRunes, int x, int y);

  // Level services, owned by the level's context.
  LevelCounter* _levelCounter = nullptr;
  StoneCounter* _stoneCounter = nullptr;
  GameField* _field = nullptr;
  AbstractStonePathfinder* _stonePathfinder = nullptr;
  FieldBuilderDO* _builderDO = nullptr;
  LevelCompleteController* _LCController = nullptr;
  std::shared_ptr<StoneGeneratorItemConfig> _config;
  std::string _availableKey;
  std::string _periodCountdownKey;
  // Counted on every spawned or placed stone of the item.
  LevelCounterSlot _availableSlot;
  LevelCounterSlot _periodSlot;
  SelectorList _conditions;
  std::unique_ptr<selector::IStoneSelector> _defaultCondition;
  TypeList _types;
  EffectList _effects;
  bool _hasEffects = false;
  // No field limit, quota or late start: only the rune rule can refuse a
  // fall. Read from the config when the item is initialised.
  bool _freeFall = false;
  bool _rune = false;
  std::vector<GameStone*> _countScratch;
};

using StoneGeneratorItemPtr = std::shared_ptr<StoneGeneratorItem>;

}  // namespace vantrel::game::stoneGenerators
