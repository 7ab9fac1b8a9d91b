#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace foundation::geom {
class Point;
class Rectangle;
}
namespace lumen::display {
class DisplayObject;
}
namespace vantrel::domain::tutorial {
class SkipSettingsData;
class TutorialActionDialogData;
}  // namespace vantrel::domain::tutorial
namespace vantrel::game {
class GameStone;
}
namespace vantrel::graphics {
class SwipeAutoAnimation;
}

namespace vantrel::tutorial {

// The skip button's settings are the action record's own.
using SkipSettingsData = domain::tutorial::SkipSettingsData;
class TutorialCellData;
namespace blockerData {
class CircleBlockerData;
class ShowArrowData;
}

// The one tutorial overlay of the run, as the board's input and the steps
// reach it. The operations beyond `hitBlocker` default to a view with
// nothing shown: there is nothing to hide, so a callback runs at once.
class ITutorialView {
 public:
  using Callback = std::function<void()>;
  using DisplayObjectPtr = std::shared_ptr<lumen::display::DisplayObject>;

  virtual ~ITutorialView() = default;
  // True when the stage point falls on the tutorial's input blocker.
  virtual bool hitBlocker(const foundation::geom::Point& stagePoint) = 0;
  // Hides the dimmed blocker; `fade` false hides it at once.
  virtual void hideBlocker(std::function<void()> callback = nullptr, bool fade = true) {
    (void)fade;
    if (callback) callback();
  }
  virtual void hideMessage(std::function<void()> callback = nullptr) {
    if (callback) callback();
  }
  virtual void resize() {}

  // The message bubble beside a display object, a board cell or a screen point.
  virtual void showDialog(const std::string& /*text*/,
                          std::shared_ptr<domain::tutorial::TutorialActionDialogData> /*dialogData*/,
                          DisplayObjectPtr /*target*/, Callback /*onButtonClick*/) {}
  virtual void updateDialogTarget(DisplayObjectPtr /*target*/) {}
  virtual void hideDialog(Callback callback = nullptr) {
    if (callback) callback();
  }
  // Board cells as holes; the hand on a cell when a direction and both cells are given.
  virtual void drawBlockerFromPoints(const std::vector<std::shared_ptr<TutorialCellData>>& /*points*/,
                                     Callback callback = nullptr, const std::string& /*handDirection*/ = {},
                                     std::optional<int> /*handCellX*/ = std::nullopt,
                                     std::optional<int> /*handCellY*/ = std::nullopt) {
    if (callback) callback();
  }
  virtual void drawCircleBlocker(DisplayObjectPtr /*sprite*/, int /*x*/, int /*y*/, int /*radius*/,
                                 const std::string& /*handDirection*/ = {}) {}
  virtual void drawMultiCircleBlocker(const std::vector<std::shared_ptr<blockerData::CircleBlockerData>>& /*list*/) {}
  virtual void drawBlockerForButton(DisplayObjectPtr /*sprite*/, const foundation::geom::Rectangle& /*bounds*/,
                                    const std::string& /*handDirection*/ = {},
                                    std::optional<float> /*handX*/ = std::nullopt,
                                    std::optional<float> /*handY*/ = std::nullopt,
                                    std::optional<bool> /*quick*/ = std::nullopt) {}
  // The whole screen dimmed, no hole; `alpha` is where its fade-in ends
  // (none: the full blocker).
  virtual void drawBlocker(std::optional<float> /*alpha*/ = std::nullopt) {}
  virtual void completeStepHand(Callback callback) { hideBlocker(std::move(callback), false); }
  virtual void showSwipe(graphics::SwipeAutoAnimation* /*animator*/, game::GameStone* /*stone*/,
                         const std::vector<game::GameStone*>& /*list*/, const std::vector<game::GameStone*>& /*stones*/) {}
  virtual void hideSwipe() {}
  virtual void setSkipSettings(const std::shared_ptr<SkipSettingsData>& /*settings*/) {}
  virtual void showSkip(Callback /*callback*/) {}
  virtual void hideSkip() {}
  // One bobbing arrow per entry; `hideArrow` hides every arrow shown so far.
  virtual void showArrow(const std::vector<std::shared_ptr<blockerData::ShowArrowData>>& /*list*/) {}
  virtual void hideArrow() {}
  // Whether the message shown last closed by its timeout.
  virtual bool isLastTimeTimeOut() const { return false; }
  // Only while set does the blocker hold back board touches.
  virtual void isTutorial(bool /*value*/) {}
  // Above the dialogs (map tutorials) or below them.
  virtual void updateTutorialParent(bool /*top*/) {}
};

}  // namespace vantrel::tutorial
