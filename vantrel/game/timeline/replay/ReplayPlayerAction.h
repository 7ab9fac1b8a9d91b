#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Callback.h"
#include "vantrel/game/timeline/ReplayBaseAction.h"

namespace vantrel::game::timeline::replay {

class PlayReplayParams;

// One record of a replay text, filed under its frame. When the frame comes
// it feeds the level the input that made the record: a drag, a chain drag,
// a booster, a click on a cell, a cheat. Fields that are no number read as
// 0; a record of an unknown type does nothing.
class ReplayPlayerAction : public ReplayBaseAction {
 public:
  ReplayPlayerAction(std::string actionStr, std::shared_ptr<PlayReplayParams> replay,
                     foundation::Callback<void()> hideWindowCallback, foundation::Callback<void(int)> updateStepFunc,
                     int currentStep, int frame);
  ~ReplayPlayerAction() override;

  void execute() override;

  virtual int getFrame() const { return _frame; }
  // A bonus-moves booster record: the player approaches it more slowly.
  virtual bool isMoves() const;
  virtual void controlCheat(int x, int y);
  virtual void shiftCheat(int x, int y);
  virtual void removeMovesCheat();
  virtual void boosterAct(int x, int y);
  virtual void boosterStart(const std::string& code);
  // The fields after the type.
  virtual void swipe(const std::vector<std::string_view>& fields);
  virtual void swap(int x, int y, const std::string& direction);
  virtual void stop() {}

  const std::string& record() const { return _actionStr; }

  // The record's fields split at ','.
  static std::vector<std::string_view> fieldsOf(std::string_view record);
  // A field as an integer: 0 when it is no number.
  static int intOf(std::string_view field);

 private:
  std::string _actionStr;
  std::shared_ptr<PlayReplayParams> _replay;
  foundation::Callback<void()> _hideWindowCallback;
  foundation::Callback<void(int)> _updateStepFunc;
  int _currentStep;
  int _frame;
};

}  // namespace vantrel::game::timeline::replay
