#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::game {
class CellColor;
class Exploder;
class Explosion;
class GameCell;
class GameField;
class GameStone;
class LevelCounter;
class ScoreController;
}  // namespace vantrel::game
namespace vantrel::game::timeline {
class GameTimeline;
}
namespace vantrel::game::core::controllers::bossFight {
class BossAIController;
}

namespace vantrel::game::controllers {

class ChestController;

// Cell colours of the level: which colour an explosion carries, painting the
// cells it explodes on, and the level's counts of each colour ("colorCell1",
// "colorCell2"). LIGHT is the player's side, DARKNESS the opponent's; the
// side whose turn it is wins a conflict.
class CellColorController final : public foundation::Object {
 public:
  // Colour → its id for the score and the view.
  static int effectId(const CellColor* color);

  CellColorController();
  ~CellColorController() override;

  // Reads the cell colours from the board as placed.
  virtual void setupSource();
  virtual void clearColorDic();
  // Chooses the colour a combination's explosion carries before it is processed.
  virtual void updateExplosion(Explosion& explosion);
  // The cell under an exploding stone takes the explosion's colour.
  virtual void update(Explosion& explosion);
  virtual void updateCountOnField();
  virtual int diffCount(const CellColor* color) const;
  // The colour of the player's last move or super explosion, when it was LIGHT.
  virtual const CellColor* getLastClolor() const { return _lastClolor; }
  virtual void setLastColor(const Explosion& explosion, const CellColor* color);
  virtual const CellColor* colorChange(const CellColor* light, const CellColor* darkness) const;
  virtual void setCellColor(Explosion& explosion, const CellColor* color);
  virtual const CellColor* checkStone(const GameStone* stone) const;
  virtual bool disableCreateColor(int x, int y, bool netCheck) const;
  virtual bool availableStone(const GameStone* stone, bool netCheck = false) const;
  virtual bool availableCell(const GameCell* cell) const;
  virtual const CellColor* colorExplosion(const Explosion& explosion);
  virtual void addColor(const CellColor* color, bool disabled = false);
  virtual bool availableProcess(const Explosion& explosion) const;
  // The colour that steers the targets of square bonuses.
  virtual const CellColor* distributeColorExplosion(Explosion* parent, Explosion* child);
  virtual bool getHaveColorsOnLevel() const;
  virtual void updateColorCount(const CellColor* color);
  // The board copy's controller takes the level's state before a trial move.
  virtual void copyStateFrom(const CellColorController& real);

 private:
  INJECT_DECLARE();

  const CellColor* gathered() const;
  // Whether gathered() stays as it is whatever else is gathered.
  bool decided() const;
  // disableCreateColor for the cell read already.
  bool disabledOn(const GameCell* cell, bool netCheck) const;
  // Adds the colours checkStone gives for the explosions' stones (those that
  // may create a colour), checking only where one could be new.
  void gatherNew(const std::vector<std::shared_ptr<Explosion>>& explosions);
  int& countOf(const CellColor* color);

  GameField* _field = nullptr;
  LevelCounter* _counter = nullptr;
  timeline::GameTimeline* _timeline = nullptr;
  Exploder* _exploder = nullptr;
  ScoreController* _scoreController = nullptr;
  ChestController* _chestController = nullptr;
  core::controllers::bossFight::BossAIController* _bossAIController = nullptr;
  // LIGHT then DARKNESS: the change of each count during one update.
  std::pair<int, int> _counts{0, 0};
  const CellColor* _lastClolor = nullptr;
  bool _haveColors = false;
  // The colours gathered for one decision: LIGHT's and DARKNESS's entry.
  const CellColor* _helperLight = nullptr;
  const CellColor* _helperDarkness = nullptr;
};

}  // namespace vantrel::game::controllers
