/*
 * Turns the position changes from two top helpers into one arrow that bounces in a loop.
 * onUIInitialized() hides both arrows, subscribes and then asks both helpers for their data. Each
 * answer sets its own flag, and update() does nothing until both flags are set. After that, every
 * further answer rebuilds the bounce from the current figures of both helpers. The timeline moves
 * an icon of this button, so it is killed on disposal and in the destructor.
 */
#include "vantrel/ui/menu/UILeaderboardButton.h"

#include "display/tween/RepeatTimeline.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "foundation/events/Event.h"
#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/leaderboard/GameTopHelper.h"
#include "vantrel/leaderboard/LeaderboardTopHelper.h"

namespace vantrel::ui::menu {

INJECT_CLASS(MapMenuDialogTabButton, "com.tramlo.vantrel.ui.menu.MapMenuDialogTabButton",
             "com.tramlo.vantrel.ui.constructor.elements.UIButton", nullptr)
    .ctor<>();

#define RANK_IG(field, path) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":"lumen.display.DisplayObject"})"

INJECT_CLASS(UILeaderboardButton, "com.tramlo.vantrel.ui.menu.UILeaderboardButton",
             "com.tramlo.vantrel.ui.menu.MapMenuDialogTabButton",
             R"({"vars":[)" RANK_IG("_iconRankUp", "IconRankUp") "," RANK_IG("_iconRankDown", "IconRankDown") "]}")
    .ctor<>()
    .field("_iconRankUp", &UILeaderboardButton::_iconRankUp)
    .field("_iconRankDown", &UILeaderboardButton::_iconRankDown);

#undef RANK_IG

UILeaderboardButton::UILeaderboardButton() = default;

UILeaderboardButton::~UILeaderboardButton() {
  killBounce();
  listenTops(false);
}

// Adds or removes both subscriptions together, so the two helpers can't get out of step.
void UILeaderboardButton::listenTops(bool on) {
  using foundation::events::Event;
  foundation::events::setListening(leaderboard::LeaderboardTopHelper::getInstance(), Event::COMPLETE, on, this,
                                   &UILeaderboardButton::onGameRank);
  foundation::events::setListening(leaderboard::GameTopHelper::getInstance(), Event::COMPLETE, on, this,
                                   &UILeaderboardButton::onRank);
}

void UILeaderboardButton::onUIInitialized() {
  MapMenuDialogTabButton::onUIInitialized();
  if (_iconRankUp) _iconRankUp->visible(false);
  if (_iconRankDown) _iconRankDown->visible(false);
  // The rest height comes from the up arrow and is used for both arrows. It is read here, before a
  // bounce can have moved the icon.
  _iconRankY = _iconRankUp ? _iconRankUp->y() : 0;
  listenTops(true);
  // Either may answer at once from its cache.
  leaderboard::LeaderboardTopHelper::getInstance()->leaderboard();
  leaderboard::GameTopHelper::getInstance()->friendsTop();
}

void UILeaderboardButton::updateGameRank(foundation::events::Event*) {
  _gameRankUpdated = true;
  update();
}

void UILeaderboardButton::updateRank(foundation::events::Event*) {
  _topRankUpdated = true;
  update();
}

void UILeaderboardButton::update() {
  if (!_gameRankUpdated || !_topRankUpdated) return;
  const int friends = leaderboard::GameTopHelper::getInstance()->positionChanges();
  const int board = leaderboard::LeaderboardTopHelper::getInstance()->positionChanges();
  // A rise in either top wins over a fall in the other: friends 2 and board -3 show the up arrow,
  // while friends 0 and board -1 show the down arrow.
  const bool up = friends > 0 || board > 0;
  const bool down = !up && (friends < 0 || board < 0);
  if (_iconRankUp) _iconRankUp->visible(up);
  if (_iconRankDown) _iconRankDown->visible(down);
  // The old loop may stop partway through a bounce, so both arrows go back to the rest height
  // before a new one starts or the method returns.
  killBounce();
  if (_iconRankUp) _iconRankUp->y(_iconRankY);
  if (_iconRankDown) _iconRankDown->y(_iconRankY);
  if (friends == 0 && board == 0) return;
  auto* icon = up ? _iconRankUp.get() : _iconRankDown.get();
  if (!icon) return;
  // The up arrow climbs slowly and drops quickly, and the down arrow does the reverse, so the
  // stress falls on the direction of the change.
  const float rise = up ? SLOW : QUICK;
  const float fall = up ? QUICK : SLOW;
  auto raise = std::make_shared<tween::TweenVars>();
  raise->prop("y", _iconRankY - RISE);
  auto back = std::make_shared<tween::TweenVars>();
  back->prop("y", _iconRankY);
  _currentTimeline = tween::RepeatTimeline::create();
  _currentTimeline->insert(tween::Tween::to(tween::TweenTarget(icon), rise, raise), 0);
  // Starts where the first tween ends. For the up arrow with a rest height of 40, y goes to 35
  // over 0.8 and returns to 40 over the next 0.15.
  _currentTimeline->insert(tween::Tween::to(tween::TweenTarget(icon), fall, back), rise);
  // Loops until the next update or the button's end.
  _currentTimeline->setRepeat(-1);
  _currentTimeline->play();
}

void UILeaderboardButton::killBounce() {
  // Moving the pointer out first leaves the member null, so a repeated call has nothing to kill.
  if (auto running = std::move(_currentTimeline)) running->kill();
}

void UILeaderboardButton::dispose() {
  killBounce();
  MapMenuDialogTabButton::dispose();
  listenTops(false);
}

}  // namespace vantrel::ui::menu
