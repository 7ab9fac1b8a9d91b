#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::game {
class Combination;
class GameField;
class GameStone;
class LevelCounter;
}  // namespace vantrel::game

namespace vantrel::game::controllers {

// Runes that reached a rune exit leave the board: each becomes a rune
// combination, which the combination clean-up explodes like a match.
class RuneController : public foundation::Object {
 public:
  RuneController();
  ~RuneController() override;

  // Appends a rune combination for every completed rune on the active field.
  virtual void haveCompletedRunes(std::vector<std::shared_ptr<Combination>>& result);

 private:
  INJECT_DECLARE();

  GameField* _field = nullptr;
  LevelCounter* _counter = nullptr;
  // Scratch: the runes found by the last call.
  std::vector<std::shared_ptr<GameStone>> _runes;
  // Every rune a combination was made for: the combinations hold their stone
  // raw, and an escaped rune has left the board by the time its explosion runs.
  std::vector<std::shared_ptr<GameStone>> _escaping;
};

}  // namespace vantrel::game::controllers
