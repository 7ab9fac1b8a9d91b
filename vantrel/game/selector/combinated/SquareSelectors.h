#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/memory/SpareVectors.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::game {
class GameField;
class GameStone;
class LevelCompleteController;
namespace camera {
class CameraController;
}
namespace controllers {
class FlowerController;
}
namespace core::controllers::bossFight {
class BossAIController;
}
namespace generators {
class RandomGenerator;
}
namespace selector {
class ICellStoneSelector;
class IFlowerColorSlots;
class IStoneGoalCheckers;
class IStoneSelector;
}  // namespace selector
}  // namespace vantrel::game

namespace vantrel::game::selector::combinated {

class SelectorParams;

// The ordered list of what a square bonus may fly to: goal targets first,
// then blockers and special stones, plain movable stones last. The walk of
// FieldTable::prioritySelector takes its index as the priority.
//
// The selectors that depend on nothing are built once here; each list makes
// new instances of the ones that depend on the moment (board, goals, side,
// camera). The level injects the services.
class SquareSelectors : public foundation::Object {
 public:
  using SelectorPtr = std::shared_ptr<ICellStoneSelector>;
  using Selectors = std::vector<SelectorPtr>;

  // The injected fields, as every list class registers them.
  static constexpr const char* INJECT_METADATA =
      R"({"vars":[)"
      R"({"name":"_lCController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCompleteController"},)"
      R"({"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
      R"({"name":"_bossAIController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController"},)"
      R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
      R"({"name":"_camera","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.camera.CameraController"},)"
      R"({"name":"_flowerController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.FlowerController"}]})";

  SquareSelectors();
  ~SquareSelectors() override;

  virtual Selectors getSelectors(const SelectorParams* params);
  // Whether keys are wanted: something on the board needs one, or a goal asks for them.
  virtual bool needKeyDestroy();
  // A goal of that type (and subtype or stone, when given) on the level.
  virtual bool hr(const std::string& requirementType, const std::optional<std::string>& subType = std::nullopt);

  // Raw views for FieldTable::prioritySelector; valid while `selectors` lives.
  static std::vector<ICellStoneSelector*> raw(const Selectors& selectors);
  // The same into `out`, emptied first.
  static void raw(const Selectors& selectors, std::vector<ICellStoneSelector*>& out);
  // Spare lists for raw's views, with their room kept: a board's set-up
  // fills them with the selector lists.
  using SpareViews = foundation::memory::SpareVectors<ICellStoneSelector*, SquareSelectors>;
  // A list made by getSelectors, done with: emptied, its room kept for the next.
  static void giveBack(Selectors& selectors);

  const SelectorPtr FLOWER_STONES_SELECTOR;
  const SelectorPtr KEY_STONES_SELECTOR;
  const SelectorPtr ENERGY_STONES_SELECTOR;
  const SelectorPtr FISH_SELECTOR;
  const SelectorPtr MARK_SELECTOR;
  const SelectorPtr PUDDLE_CELLS_SELECTOR;
  const SelectorPtr GLASS_SELECTOR;
  const SelectorPtr TRIPLE_ICE_CELLS_SELECTOR;
  const SelectorPtr DOUBLE_ICE_CELLS_SELECTOR;
  const SelectorPtr SINGLE_ICE_CELLS_SELECTOR;
  const SelectorPtr SAND_SELECTOR;
  const SelectorPtr INK_CELLS_SELECTOR;
  const SelectorPtr INK_ELEMENT_STONES_SELECTOR;
  const SelectorPtr WATER_SELECTOR;
  const SelectorPtr NET_SELECTOR;
  const SelectorPtr AMBER_SELECTOR;
  const SelectorPtr DOUBLE_PLATE_SELECTOR;
  const SelectorPtr PLATE_SELECTOR;
  const SelectorPtr SWIRL_STONE_SELECTOR;
  const SelectorPtr MILK_STONES_SELECTOR;
  const SelectorPtr INKWELL_SELECTOR;
  const SelectorPtr COLUMN_WORK_STONE_SELECTOR;
  const SelectorPtr CHEST_STONE_SELECTOR;
  const SelectorPtr CLIMB_STONE_SELECTOR;
  const SelectorPtr GHOST_1_SELECTOR;
  const SelectorPtr NO_COLORS_FOR_SQUARE_SELECTOR;
  const SelectorPtr PLATFORM_TRIGGER_STONES_SELECTOR;
  const SelectorPtr MOVABLE_NO_RUNES_SELECTOR;
  const SelectorPtr MOVABLE_NO_RUNES_NO_BONUS_SELECTOR;
  const std::shared_ptr<IStoneSelector> NEED_KEY_DESTROY_SELECTOR;

 protected:
  SelectorPtr flowersByType(const std::shared_ptr<GameStone>& stone) const;
  bool player() const;

  // Reused by needKeyDestroy's check in the test build.
  std::vector<std::shared_ptr<GameStone>> stonesKeyDestroy;
  // Level services: back references, the level's injector owns them (the
  // field owns the bonus processor that owns this).
  LevelCompleteController* _lCController = nullptr;
  generators::RandomGenerator* _random = nullptr;
  core::controllers::bossFight::BossAIController* _bossAIController = nullptr;
  GameField* _field = nullptr;
  camera::CameraController* _camera = nullptr;
  // Answers which flowers still want a colour.
  controllers::FlowerController* _flowerController = nullptr;

 private:
  // The goal questions every list asks. Their answers are kept while the
  // same controller (by serial) has fixed goals and this class itself asks
  // (a subclass may answer hr otherwise).
  enum Question { MOTION_GOAL, RUNE_GOAL, COLUMN_GOAL, CELL_COLOR_GOAL, BONUS_BONUS_GOAL, KEY_GOAL, QUESTIONS };
  bool asked(Question question);
  // The services' other faces, cast again only when the service changes.
  IStoneGoalCheckers* goalCheckers();
  IStoneGoalCheckers* bossGoalCheckers();
  IFlowerColorSlots* flowerSlots() const;
  std::uint64_t _answersSerial = 0;
  unsigned _answersKnown = 0;
  unsigned _answers = 0;
  const void* _goalCheckersOf = nullptr;
  IStoneGoalCheckers* _goalCheckers = nullptr;
  const void* _bossGoalCheckersOf = nullptr;
  IStoneGoalCheckers* _bossGoalCheckers = nullptr;
  mutable const void* _flowerSlotsOf = nullptr;
  mutable IFlowerColorSlots* _flowerSlots = nullptr;

  INJECT_DECLARE();
};

}  // namespace vantrel::game::selector::combinated
