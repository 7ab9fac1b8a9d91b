#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "inject/reflection/ClassOf.h"

namespace inject {
class Injector;
namespace reflection {
class ClassInfo;
}
}  // namespace inject
namespace vantrel::game {
class Combination;
class GameField;
class GameStone;
class StoneType;
}  // namespace vantrel::game
namespace vantrel::game::generators {
class RandomGenerator;
}
namespace vantrel::game::selector {
class IStoneSelector;
}

namespace vantrel {

class FieldBuilderDO;

// Turns one level's description into a live board: creates the level's
// timeline, logic and view components in the level's injector (in the order
// of the three component lists), the board and its goal controllers, seeds
// the level's generator and fills the board so that no match stands ready and
// a move exists. The class operations also serve the in-game shuffle.
class FieldBuilder : public foundation::Object {
 public:
  using ClassRef = const inject::reflection::ClassInfo*;
  using ObjectList = std::vector<foundation::ObjectPtr>;
  using CombinationPtr = std::shared_ptr<game::Combination>;
  using CombinationList = std::vector<CombinationPtr>;
  using StoneList = std::vector<std::shared_ptr<game::GameStone>>;

  // One entry of a component list: a class (no whatDo), or a map entry that
  // maps `type` to an object ("mapOnly", `value`) or to a new instance of a
  // class ("mapInject", `valueClass`).
  struct Component {
    static Component of(ClassRef type) { return {type, {}, {}, nullptr}; }
    static Component mapOnly(ClassRef type, foundation::Value value) { return {type, MAP, std::move(value), nullptr}; }
    static Component mapInject(ClassRef type, ClassRef value) { return {type, MAP_INJECT, {}, value}; }

    ClassRef type = nullptr;
    std::string whatDo;
    foundation::Value value;
    ClassRef valueClass = nullptr;
  };
  using ComponentList = std::vector<Component>;

  static const std::string MAP;
  static const std::string MAP_INJECT;
  // When set, the mechanics mode of every level built.
  static std::optional<std::string> FORCE_MECHANICS_MODE;
  static constexpr std::int32_t MAX_ITERATIONS = 50;
  static constexpr std::int32_t INTERATOR_TYPE = 100;

  // The level being built (or played, for the in-game shuffle).
  static std::int32_t _levelForAnalytics;
  // Reused by the ready-match test.
  static CombinationList _haveCombinations;
  static StoneList _movableStones;
  // Reused by the in-game shuffle: the stones dealt anew and the moves
  // counted after each deal. Empty between calls; the capacity stays.
  static StoneList _shuffledStones;
  static CombinationList _shuffleMoves;
  static std::shared_ptr<game::generators::RandomGenerator> _randomGenerator;

  FieldBuilder();
  ~FieldBuilder() override;

  // The injector is the level's; the builder keeps it as a back reference.
  virtual std::shared_ptr<game::GameField> create(const std::shared_ptr<FieldBuilderDO>& builderDO,
                                                  const std::shared_ptr<inject::Injector>& injector);
  virtual void tryUseWillChurnBonus(FieldBuilderDO& builderDO);
  // Creates and maps (sealed) the list's components in list order; injects
  // nothing. A listed class that the injector already maps to a class is
  // created as that class.
  virtual ObjectList initilizeComponents(const ComponentList& list);
  virtual std::shared_ptr<game::GameField> createLogic(const std::shared_ptr<FieldBuilderDO>& builderDO);
  virtual void createGraphics();
  virtual void generateField(FieldBuilderDO& builderDO, game::GameField& field);
  virtual void initMechanicsPreview();
  // The process-wide replay recorder follows the level being built.
  virtual void initReplayRecorder(const FieldBuilderDO& builderDO, std::int32_t seed);
  virtual void checkAndCreateCombination(game::GameField& field);
  virtual void createCombinationAtRandomStones(game::GameField& field);
  virtual void fillRandomStones(game::GameField& field);
  virtual ComponentList timelineComponents();
  virtual ComponentList graphicComponents();
  virtual ComponentList logicComponents();

  static bool havePossibleCombinations(game::GameField& field);
  // The ready matches among the movable stones of the active area, appended
  // to `result`.
  static CombinationList& getAllCombinations(game::GameField& field, bool findSuper, CombinationList& result);
  static bool haveCombinations(game::GameField& field, bool findSuper);
  // Reshuffles the selected stones until no match stands ready and a move
  // exists, at most MAX_ITERATIONS times.
  static void fillFieldAndRemoveCombinations(game::GameField& field, game::selector::IStoneSelector* selector);
  static void createRandomCombination(game::GameField& field);
  static CombinationPtr getRandomCombination(game::GameField& field);
  // The combinations whose stones are all of regular kinds.
  static CombinationList getAllAvailableCombinations(const CombinationList& combinations);
  static void setFakeCombination(game::GameField& field, game::Combination* combination);
  static const game::StoneType* changeCombination(game::GameField& field, game::Combination* combination);

  inject::Injector* injector() const { return _injector; }

 protected:
  // The class a listed class is created as: the class of an existing
  // mapping, else the class itself.
  ClassRef instanceClass(ClassRef type);
  template <class T>
  std::shared_ptr<T> component();
  // Whether the board holds a shape for a move under the any-kind rule; its
  // cost grows with the board's cells, not their square.
  bool anyShapeOnBoard(game::GameField& field);

  inject::Injector* _injector = nullptr;
};

}  // namespace vantrel
