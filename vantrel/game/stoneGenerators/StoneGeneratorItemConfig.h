#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::dataSourcesObjs {
class ParsedMinMaxOnCameraDataSource;
class ParsedStoneDataSource;
}  // namespace vantrel::dataSourcesObjs
namespace vantrel::game {
class GameStone;
class StoneEffect;
class StoneType;
}  // namespace vantrel::game
namespace vantrel::game::generators {
class RandomGenerator;
}

namespace vantrel::game::stoneGenerators {

// One balance entry as the generator reads it. A random-colour entry deals
// its colours from a shuffled bag; a random-line entry flips between the two
// line effects as it makes stones.
class StoneGeneratorItemConfig final : public foundation::Object {
 public:
  using TypeList = std::vector<const StoneType*>;
  using EffectList = std::vector<const StoneEffect*>;
  using MinMaxList = std::vector<std::shared_ptr<dataSourcesObjs::ParsedMinMaxOnCameraDataSource>>;
  // Kind -> the effects this entry makes of it, in the order first met.
  using TypeEffectPairs = std::vector<std::pair<const StoneType*, EffectList>>;

  // Weights are in hundredths of a percent.
  static constexpr int WEIGHT = 100;

  // The random generator is the level's; shuffles draw from its game stream.
  StoneGeneratorItemConfig(const dataSourcesObjs::ParsedStoneDataSource& entry,
                           generators::RandomGenerator* random);
  ~StoneGeneratorItemConfig() override;

  virtual std::string getLevelCountAvailableKey();
  // Runes only: a level-wide limit shared through a level counter.
  virtual void setGlobalRuneOnFieldParam(int runeOnField);
  virtual void parseRandomColors(const dataSourcesObjs::ParsedStoneDataSource& entry);
  virtual void regenerateCurrentRandomStonesList();
  virtual void updateRandomStoneType();
  // Advances the colour bag.
  virtual const StoneType* getStoneTypeForDrop();
  // Advances the random line effect.
  virtual const StoneEffect* getStoneEffectForDrop();
  // Null for an entry without random colours.
  virtual std::optional<TypeList> getDisplayableThumbStoneTypes();
  virtual const TypeEffectPairs& getAllPossibleCombinationsOfTypeEffectPair();

  const StoneType* stoneType = nullptr;
  // Null: no effect.
  const StoneEffect* effect = nullptr;
  int percent = 0;
  int constantPercent = 0;
  float period = 0;
  bool isPeriod = false;
  bool isCollectPeriod = false;
  bool isGlobalPeriod = false;
  int onFieldMax = 0;
  int minimum = 0;
  bool minMaxAllField = false;
  std::shared_ptr<MinMaxList> minMaxOnCameras;
  int count = 0;
  int startFall = 0;
  bool onStart = false;
  bool displayArt = false;
  int level = 1;
  bool isMark = false;
  bool bonusOnly = false;
  int globalOnFieldMax = 0;
  std::optional<std::string> globalOnFieldMaxKey;
  bool isRandomStoneTypes = false;
  TypeList randomStoneTypes;
  bool isRandomStoneEffect = false;
  EffectList randomStoneEffects;

 private:
  bool displayFlag(const StoneType* type) const;

  // Per colour, in the order of randomStoneTypes.
  std::vector<std::pair<const StoneType*, bool>> _randomStoneDisplayArt;
  TypeList _currentRandomStoneTypes;
  std::optional<TypeEffectPairs> _typeAndEffectsPairs;
  // The level's; outlives the config.
  generators::RandomGenerator* _random;
};

using StoneGeneratorItemConfigPtr = std::shared_ptr<StoneGeneratorItemConfig>;

}  // namespace vantrel::game::stoneGenerators
