/*
 * Declares the sprite through which tutorial steps dim the board, show text, point with a hand or
 * arrows and offer a skip button. Callers work through ITutorialView; the drawing calls share one
 * private path that takes a drawer object, and a drawer can also be kept in the view and applied
 * later. The visual parts are held by shared pointers, while managers, layers and the swipe
 * animator are raw pointers the view does not keep alive. Completion is reported through optional
 * callbacks.
 */
#pragma once
#include <memory>
#include <vector>

#include "display/display/Sprite.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/tutorial/ITutorialView.h"

namespace inject {
class Injector;
}
namespace vantrel::graphics {
class FieldWrapper;
}
namespace vantrel::state {
class LevelState;
class StateManager;
}  // namespace vantrel::state
namespace vantrel::ui::field::interfaces {
class ITutorialSkipBtn;
}

namespace vantrel::tutorial {

// Forward declarations are enough here because a shared_ptr fixes its deleter where the object is
// created. Code that calls into these types has to include their headers.
class HelpersHand;
class ITutorialManager;
class TutorialArrow;
class TutorialMessage;
class TutorialViewBlocker;
namespace drowers {
class DrowerBase;
}

// The tutorial's one presentation: the dimming blocker, the message, the
// hand and the skip button's container, in one sprite above the game's
// interface. It holds no tutorial logic; the steps drive it.
class TutorialView : public lumen::display::Sprite, public ITutorialView {
 public:
  INJECT_DECLARE();
  using DisplayObjectPtr = ITutorialView::DisplayObjectPtr;
  using Callback = ITutorialView::Callback;
  static constexpr float FADE_TIME = 0.5f;

  TutorialView();
  ~TutorialView() override;

  virtual void postConstruct();
  void updateTutorialParent(bool top) override;
  void showDialog(const std::string& text, std::shared_ptr<domain::tutorial::TutorialActionDialogData> dialogData,
                  DisplayObjectPtr target, Callback onButtonClick) override;
  void updateDialogTarget(DisplayObjectPtr target) override;
  void hideDialog(Callback callback = nullptr) override;
  // Closes through the virtual hideDialog, so an override of that method changes this one as well.
  void hideMessage(Callback callback = nullptr) override { hideDialog(std::move(callback)); }
  // Default arguments follow the static type of the caller's pointer: a call through ITutorialView
  // uses the interface's defaults, not these, so the two lists have to stay equal.
  void drawBlockerFromPoints(const std::vector<std::shared_ptr<TutorialCellData>>& points, Callback callback = nullptr,
                             const std::string& handDirection = {}, std::optional<int> handCellX = std::nullopt,
                             std::optional<int> handCellY = std::nullopt) override;
  void drawCircleBlocker(DisplayObjectPtr sprite, int x, int y, int radius,
                         const std::string& handDirection = {}) override;
  void drawMultiCircleBlocker(const std::vector<std::shared_ptr<blockerData::CircleBlockerData>>& list) override;
  // The optionals keep "not given" apart from a real value: a handX of 0 is a position, nullopt is
  // none, and quick can be unset as well as false.
  void drawBlockerForButton(DisplayObjectPtr sprite, const foundation::geom::Rectangle& bounds,
                            const std::string& handDirection = {}, std::optional<float> handX = std::nullopt,
                            std::optional<float> handY = std::nullopt,
                            std::optional<bool> quick = std::nullopt) override;
  void drawBlocker(std::optional<float> alpha = std::nullopt) override;
  void hideBlocker(Callback callback = nullptr, bool animate = true) override;
  void resize() override;
  // Passes animate as false, where a plain hideBlocker call on this class defaults to true.
  void completeStepHand(Callback callback) override { hideBlocker(std::move(callback), false); }
  void showSwipe(graphics::SwipeAutoAnimation* animator, game::GameStone* stone,
                 const std::vector<game::GameStone*>& list, const std::vector<game::GameStone*>& stones) override;
  void hideSwipe() override;
  void setSkipSettings(const std::shared_ptr<SkipSettingsData>& settings) override;
  void showSkip(Callback callback) override;
  virtual ui::field::interfaces::ITutorialSkipBtn* getBtnSkip(foundation::Object* ui) const;
  void hideSkip() override;
  void showArrow(const std::vector<std::shared_ptr<blockerData::ShowArrowData>>& list) override;
  void hideArrow() override;
  bool isLastTimeTimeOut() const override;
  virtual void updateArrowPosition();
  // The arrow of that index, made and added to the arrow container when new.
  virtual TutorialArrow* getArrow(std::size_t index);
  virtual void updateDialogPosition();
  virtual void resetTween();
  virtual void setBlockarerAplha(float alpha, Callback onComplete = nullptr);
  virtual void blockerClean(Callback callback);
  virtual void saveParams(const std::shared_ptr<drowers::DrowerBase>& drawer);
  virtual void applySave();
  bool hitBlocker(const foundation::geom::Point& globalPoint) override;
  // Overloaded with the const getter of the same name: with an argument it sets the flag, without
  // one it reads it.
  void isTutorial(bool value) override { _isTutorial = value; }

  // Where the manager and the state manager come from when not injected.
  void tutorialManager(ITutorialManager* value) { _tutorialManager = value; }
  void injector(inject::Injector* value) { _injector = value; }

  bool isTutorial() const { return _isTutorial; }
  // This and the similar accessors lend a raw pointer that is null while the member is empty and
  // valid only as long as something still owns the object.
  TutorialViewBlocker* viewBlocker() const { return _viewBlocker.get(); }
  TutorialMessage* message() const { return _dialog.get(); }
  HelpersHand* helpersHand() const { return _helpersHand.get(); }
  lumen::display::Sprite* skipParent() const { return _skipParent.get(); }
  lumen::display::Sprite* arrowContainer() const { return _arrowContainer.get(); }
  // Refers to the live vector, so later additions show through it, but iterators into it may not
  // survive its growth.
  const std::vector<std::shared_ptr<TutorialArrow>>& arrows() const { return _arrows; }
  ui::field::interfaces::ITutorialSkipBtn* skipBtn() const { return _skipBtn; }
  // Refers to the member itself; copy the shared_ptr to keep the current drawer after the member
  // is reassigned.
  const std::shared_ptr<drowers::DrowerBase>& saved() const { return _save; }

 private:
  state::StateManager* stateManager() const;
  state::LevelState* levelState() const;
  graphics::FieldWrapper* board() const;
  // The drawer's steps shared by every drawing call.
  void draw(const std::shared_ptr<drowers::DrowerBase>& drawer);
  void placeHand(const std::string& direction, foundation::Object* target, const foundation::geom::Point& point);
  void fadeIn();

  // Held without ownership, so whoever sets these two must keep the objects alive for as long as
  // the view uses them.
  ITutorialManager* _tutorialManager = nullptr;
  inject::Injector* _injector = nullptr;
  lumen::display::DisplayObjectContainer* _tutorialLayer = nullptr;
  lumen::display::DisplayObjectContainer* _tutorialLayerTop = nullptr;
  std::shared_ptr<TutorialMessage> _dialog;
  std::shared_ptr<TutorialViewBlocker> _viewBlocker;
  std::shared_ptr<lumen::display::Sprite> _arrowContainer;
  // Growing the vector moves the pointers and not the arrows, so a TutorialArrow* stays valid
  // while its entry remains.
  std::vector<std::shared_ptr<TutorialArrow>> _arrows;
  std::shared_ptr<lumen::display::Sprite> _skipParent;
  // Does not keep the button alive, unlike the shared pointer to its container above.
  ui::field::interfaces::ITutorialSkipBtn* _skipBtn = nullptr;
  std::shared_ptr<HelpersHand> _helpersHand;
  graphics::SwipeAutoAnimation* _animator = nullptr;
  std::shared_ptr<drowers::DrowerBase> _save;
  bool _isTutorial = false;
  bool _constructed = false;
};

}  // namespace vantrel::tutorial
