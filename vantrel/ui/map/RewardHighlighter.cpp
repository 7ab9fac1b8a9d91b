/*
 * Switches the reward pictures on the map between their old and new state and previews a change
 * while the pointer is over a road point. setRewards copies the location's reward table, keeps the
 * map state and refreshes pictures and key hint; it has to run before showRewardsOnHover, which
 * needs a location to listen on. The touch handler turns a point's name into a level id, looks up
 * its entry and alters one clip. That clip and its earlier visibility sit in a single slot, which
 * lumenUndoRewardHighlight restores before the next point is handled.
 */
#include "vantrel/ui/map/RewardHighlighter.h"

#include <cstdlib>

#include "display/display/Sprite.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "foundation/Cc.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/lumen/location/ILocation.h"
#include "vantrel/lumen/location/LocationRoadPoint.h"
#include "vantrel/lumen/location/LocationUI.h"
#include "vantrel/resources/T.h"
#include "vantrel/state/MapState.h"
#include "vantrel/ui/hint/HintEX.h"

namespace vantrel::ui::map {

using ::lumen::display::DisplayObject;
using ::lumen::display::Sprite;
using lumen::location::LocationRoadPoint;

namespace {
constexpr const char* PREFIX = "reward_";

// strtol stops at the first character that is not a digit, so "12" and "12a" both give 12. Text
// with no leading number leaves end at the start and gives none, which keeps it apart from a real
// 0.
std::optional<std::int32_t> number(const std::string& id) {
  if (id.empty()) return std::nullopt;
  char* end = nullptr;
  const long value = std::strtol(id.c_str(), &end, 10);
  if (end == id.c_str()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}
}  // namespace

RewardHighlighter::RewardHighlighter() = default;

RewardHighlighter::~RewardHighlighter() { clean(); }

std::optional<RewardMapItem> RewardHighlighter::getRewardInfo(const std::string& levelId) const {
  const auto it = _rewards.find(levelId);
  if (it == _rewards.end()) return std::nullopt;
  return it->second;
}

// Location and state are stored before init, because updateRewards looks up levels through _state
// and both init steps reach clips through _location. A null location leaves an empty table and
// makes hovering do nothing.
void RewardHighlighter::setRewards(lumen::location::ILocation* location, state::MapState* state) {
  _rewards = location ? location->getRewards() : std::map<std::string, RewardMapItem>{};
  _hasRewards = location != nullptr;
  _location = location;
  _state = state;
  init();
}

void RewardHighlighter::init() {
  updateRewards();
  addHintKey();
}

// Null means the id has no number, there is no state, or the state has no such level. Callers
// treat null as not completed.
std::shared_ptr<domain::UserLevel> RewardHighlighter::levelOf(const std::string& id) const {
  const auto level = number(id);
  return level && _state ? _state->findLevel(*level) : nullptr;
}

void RewardHighlighter::updateRewards() {
  if (!_location) return;
  for (const auto& [id, item] : _rewards) {
    const auto level = levelOf(id);
    const bool completed = level && level->completed();
    // The two flags are opposites, so an entry with both pictures swaps from old to new when its
    // level is completed. A level without a record keeps the old one.
    if (item.oldItem) _location->showReward(*item.oldItem, !completed, false);
    if (item.newItem) _location->showReward(*item.newItem, completed, false);
  }
}

DisplayObject* RewardHighlighter::getRewardMC(const std::string& name) const {
  return _location ? _location->getRewardClip(PREFIX + name) : nullptr;
}

void RewardHighlighter::showRewardsOnHover(bool flag) {
  auto* view = _location ? _location->locationMc() : nullptr;
  // Returning when the flag is unchanged avoids adding the listener twice. Without a view
  // _listening is left alone, so a later call can still attach.
  if (!view || flag == _listening) return;
  const ::lumen::events::EventListener listener(this, &RewardHighlighter::locationMc_touchHandler);
  if (flag)
    view->addEventListener(::lumen::events::TouchEvent::TOUCH, listener);
  else
    view->removeEventListener(::lumen::events::TouchEvent::TOUCH, listener);
  _listening = flag;
}

void RewardHighlighter::clean() { showRewardsOnHover(false); }

void RewardHighlighter::stop() {
  // Has to come before _location is cleared, since the listener is removed through the location's
  // view.
  clean();
  _rewards.clear();
  _hasRewards = false;
  _location = nullptr;
  _lastRoadPoint = nullptr;
  _lastRewardItem = nullptr;
  if (_hint) _hint->destroy();
  _hint.reset();
}

std::vector<std::string> RewardHighlighter::listNewItems() const {
  std::vector<std::string> list;
  for (const auto& [id, item] : _rewards)
    if (item.newItem) list.push_back(*item.newItem);
  return list;
}

std::vector<std::string> RewardHighlighter::listOldItems() const {
  std::vector<std::string> list;
  for (const auto& [id, item] : _rewards)
    if (item.oldItem && item.newItem) list.push_back(*item.oldItem);
  return list;
}

// Gives the other picture of a pair: with old "a" and new "b", "b" gives "a" and "a" gives "b".
// The first match in key order ends the search, so an entry with one picture gives none.
std::optional<std::string> RewardHighlighter::findReverseState(const std::string& id) const {
  for (const auto& [key, item] : _rewards) {
    if (item.newItem == id) return item.oldItem;
    if (item.oldItem == id) return item.newItem;
  }
  return std::nullopt;
}

void RewardHighlighter::addHintKey() {
  auto* key = dynamic_cast<Sprite*>(getRewardMC(REWARD_KEY));
  if (!key || key->numChildren() < 1) return;
  DisplayObject* first = key->getChildAt(0);
  // Only a reward clip is a target; any other child gets a hint that never shows.
  std::shared_ptr<DisplayObject> target;
  if (auto* item = dynamic_cast<lumen::location::LocationRewardItem*>(first)) target = item->sharedFromThis<DisplayObject>();
  // The previous hint is destroyed first, so calling this again replaces the hint instead of
  // adding a second one.
  if (_hint) _hint->destroy();
  _hint = std::make_shared<hint::HintEX>(target, resources::T::domainText("reward", "key"), 0, 0,
                                         hint::HintEX::DEFAULT_TYPETEXT, 0, 0.08, 0.05, 500);
}

std::optional<std::string> RewardHighlighter::getLevelId(const std::string& name) {
  if (name.find("lv") == std::string::npos) return std::nullopt;
  // Cuts a fixed three characters, wherever "lv" was found. A name of three characters or fewer
  // gives an empty id, which number() rejects.
  return name.size() > 3 ? name.substr(3) : std::string();
}

void RewardHighlighter::locationMc_touchHandler(::lumen::events::Event* event) {
  auto* touchEvent = dynamic_cast<::lumen::events::TouchEvent*>(event);
  auto* view = _location ? _location->locationMc() : nullptr;
  if (!touchEvent || !view) return;
  ::lumen::events::Touch* touch = touchEvent->getTouch(view);
  if (!touch) return;
  if (auto* point = dynamic_cast<LocationRoadPoint*>(event->target())) {
    const std::string& phase = touch->phase();
    // Other phases over a point, such as a press, leave the current preview as it is.
    if (phase != ::lumen::events::TouchPhase::HOVER && phase != ::lumen::events::TouchPhase::MOVED) return;
    // Touch events repeat while the pointer moves within one point; the preview is applied on
    // entry and not again.
    if (point == _lastRoadPoint) return;
    // Undo must precede the new preview, because the slot holds one clip and overwriting it would
    // leave the former clip faded.
    if (_lastRoadPoint) lumenUndoRewardHighlight();
    _lastRoadPoint = point;
    onLumenRoadPointMouseOver(*point);
    return;
  }
  if (_lastRoadPoint) {
    lumenUndoRewardHighlight();
    _lastRoadPoint = nullptr;
  }
}

void RewardHighlighter::onLumenRoadPointMouseOver(LocationRoadPoint& point) {
  const auto id = getLevelId(point.name());
  if (!id || !_hasRewards) return;
  const auto level = levelOf(*id);
  const auto entry = getRewardInfo(*id);
  if (!entry) return;
  // A clip that is absent or not a Sprite counts as no picture. An entry whose new picture has no
  // clip therefore takes the lumenRewardHide path.
  DisplayObject* oldItem = entry->oldItem ? dynamic_cast<Sprite*>(getRewardMC(*entry->oldItem)) : nullptr;
  DisplayObject* newItem = entry->newItem ? dynamic_cast<Sprite*>(getRewardMC(*entry->newItem)) : nullptr;
  if (newItem)
    lumenRewardShow(point, level, *newItem);
  else
    lumenRewardHide(point, level, oldItem);
}

void RewardHighlighter::lumenRewardShow(LocationRoadPoint&, const std::shared_ptr<domain::UserLevel>& level,
                                        DisplayObject& newItem) {
  // The new picture already shows for a completed level, so there is nothing to preview and the
  // slot stays empty.
  if (level && level->completed()) return;
  newItem.visible(true);
  newItem.alpha(PREVIEW_ALPHA);
  _lastRewardItem = &newItem;
  // Undo hides the clip again, since the new picture belongs to a completed level.
  _lastRewardItemVisible = false;
}

void RewardHighlighter::lumenRewardHide(LocationRoadPoint&, const std::shared_ptr<domain::UserLevel>& level,
                                        DisplayObject* oldItem) {
  if (!oldItem) {
    Cc::error("rewardOld on " + std::to_string(level ? level->level() : -1) + " not found");
    return;
  }
  // After completion the old picture is hidden, so it is brought back faintly and hidden again by
  // undo. Before completion it is dimmed instead, to hint that it will go, and its present
  // visibility is saved.
  if (level && level->completed()) {
    oldItem->visible(true);
    oldItem->alpha(PREVIEW_ALPHA);
    _lastRewardItem = oldItem;
    _lastRewardItemVisible = false;
    return;
  }
  _lastRewardItemVisible = oldItem->visible();
  oldItem->alpha(DIMMED_ALPHA);
  _lastRewardItem = oldItem;
}

void RewardHighlighter::lumenUndoRewardHighlight() {
  if (!_lastRewardItem) return;
  // Alpha returns to a fixed 1 rather than a saved value; visibility alone is remembered.
  _lastRewardItem->alpha(1);
  _lastRewardItem->visible(_lastRewardItemVisible);
  _lastRewardItem = nullptr;
}

}  // namespace vantrel::ui::map
