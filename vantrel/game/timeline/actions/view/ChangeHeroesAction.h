/*
 * Declares the step that announces a change of turn; the data given at construction picks the
 * banner and travels on as the event's payload.
 */
#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::data {
class ChangeHeroesEventData;
}

namespace vantrel::game::timeline::actions::view {

// The turn changes hands: the turn banner and "changeHeroes" for whoever listens.
class ChangeHeroesAction : public BaseActionView {
 public:
  static constexpr const char* CHANGE_HEROES = "changeHeroes";
  static constexpr const char* BOSS_TURN = "BOSS_TURN";
  static constexpr const char* USER_TURN = "USER_TURN";

  explicit ChangeHeroesAction(std::shared_ptr<data::ChangeHeroesEventData> data);
  ~ChangeHeroesAction() override;

  void execute() override;

 private:
  // Must not be null, as execute reads the side from it without a check.
  std::shared_ptr<data::ChangeHeroesEventData> _data;
};

}  // namespace vantrel::game::timeline::actions::view
