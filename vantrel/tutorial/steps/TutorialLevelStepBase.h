#pragma once
#include <memory>

#include "vantrel/state/IStateEventProxyProcessor.h"
#include "vantrel/tutorial/steps/TutorialActionStepsBase.h"

namespace foundation::events {
class Event;
}
namespace vantrel::tutorial {
class TutorialCellData;
class TutorialLevelState;
}  // namespace vantrel::tutorial

namespace vantrel::tutorial::steps {

// The part of a level step that follows the level on the board: the
// tutorial level state's events, camera moves, drags and moves, and when
// the next action runs.
class TutorialLevelStepBase : public TutorialActionStepsBase, public state::IStateEventProxyProcessor {
 public:
  using CellList = std::vector<std::shared_ptr<TutorialCellData>>;
  static constexpr float NEXT_DELAY = 0.05f;

  explicit TutorialLevelStepBase(std::shared_ptr<domain::tutorial::TutorialData> tutorialData);
  ~TutorialLevelStepBase() override;

  // --- overridden ---
  void subscribe() override;
  void prepare() override;
  void clean() override;
  int level() const override { return _level; }
  void execute() override;
  void next() override;
  void skipTutorial() override;
  void applyActionCallback() override;

  // --- in slot order ---
  bool processStateEvent(state::StateEvent& event, state::StateEventProxy& proxy) override;
  virtual void stateStartedHandler(foundation::events::Event& event);
  virtual void levelStop(foundation::events::Event& event);
  virtual void levelClose(foundation::events::Event& event);
  // Ends the current message; `next` false leaves the next action to the move's end.
  virtual void closeMessageCallback(bool next = true);
  virtual void levelStarted(foundation::events::Event& event);
  virtual void onCameraMoved(foundation::events::Event& event);
  virtual void dragEventHandler(foundation::events::Event& event);
  virtual void onMoveBegin(foundation::events::Event& event);
  virtual void onMoveEnd(foundation::events::Event& event);
  virtual void showStepHand(std::function<void()> callback = nullptr);
  virtual void levelFinished(foundation::events::Event& event);
  virtual void activateInteractionHandler(foundation::events::Event& event);
  // With allow false every stone is held except those at the skip positions.
  virtual void setAvailableMoveStones(bool allow, std::shared_ptr<CellList> skipPositions = nullptr,
                                      bool showCombination = true);
  virtual void needShowStepHand(bool value) { _needShowStepHand = value; }
  virtual void moves(int value) { _moves = value; }

  TutorialLevelState* levelState() const { return _levelState; }
  int moves() const { return _moves; }
  bool needShowStepHand() const { return _needShowStepHand; }

 protected:
  void listenLevelState(bool on);
  void listenAction(bool on);
  void showUI();
  void showHero();
  void sendUnlockHints();
  // The board's counters say the level still has moves.
  bool hasMovesLeft() const;

  TutorialLevelState* _levelState = nullptr;
  int _level = 0;
  int _moves = 0;
  bool _needShowStepHand = false;
  // Callbacks the view runs later hold this, not the step.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

 private:
  // The state whose five events the step hears, so they are removed from the
  // very dispatcher they were added to.
  foundation::events::IEventDispatcher* _heardState = nullptr;
};

}  // namespace vantrel::tutorial::steps
