#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vantrel/lumen/location/LocationBonusWrapper.h"

namespace lumen::display {
class DisplayObject;
class Sprite;
}  // namespace lumen::display
namespace lumen::events {
class Event;
}
namespace vantrel::domain {
class UserLevel;
}
namespace vantrel::lumen::location {
class ILocation;
class LocationRoadPoint;
}  // namespace vantrel::lumen::location
namespace vantrel::state {
class MapState;
}
namespace vantrel::ui::hint {
class HintEX;
}

namespace vantrel::ui::map {

using lumen::location::RewardMapItem;

// Which reward picture of each level point shows (the old one until the
// level is completed, the new one after), a hint on the key reward, and a
// faint preview of a point's reward while the pointer rests on it.
class RewardHighlighter {
 public:
  static constexpr const char* REWARD_KEY = "key";
  static constexpr float PREVIEW_ALPHA = 0.75f;
  static constexpr float DIMMED_ALPHA = 0.5f;

  RewardHighlighter();
  virtual ~RewardHighlighter();
  RewardHighlighter(const RewardHighlighter&) = delete;
  RewardHighlighter& operator=(const RewardHighlighter&) = delete;

  virtual std::optional<RewardMapItem> getRewardInfo(const std::string& levelId) const;
  virtual void setRewards(lumen::location::ILocation* location, state::MapState* state);
  virtual void showRewardsOnHover(bool flag);
  virtual void stop();
  virtual void init();
  virtual void updateRewards();
  // The location's child "reward_" + name; none without one.
  virtual ::lumen::display::DisplayObject* getRewardMC(const std::string& name) const;
  virtual void clean();
  virtual std::vector<std::string> listNewItems() const;
  // Old pictures of entries that also have a new one.
  virtual std::vector<std::string> listOldItems() const;
  virtual std::optional<std::string> findReverseState(const std::string& id) const;
  virtual void addHintKey();
  virtual void locationMc_touchHandler(::lumen::events::Event* event);
  virtual void onLumenRoadPointMouseOver(lumen::location::LocationRoadPoint& point);
  virtual void lumenRewardShow(lumen::location::LocationRoadPoint& point, const std::shared_ptr<domain::UserLevel>& level,
                               ::lumen::display::DisplayObject& newItem);
  virtual void lumenRewardHide(lumen::location::LocationRoadPoint& point, const std::shared_ptr<domain::UserLevel>& level,
                               ::lumen::display::DisplayObject* oldItem);
  virtual void lumenUndoRewardHighlight();

  // "lvl12" gives "12"; none for a name without "lv".
  static std::optional<std::string> getLevelId(const std::string& name);

  hint::HintEX* hint() const { return _hint.get(); }
  ::lumen::display::DisplayObject* previewed() const { return _lastRewardItem; }
  const std::map<std::string, RewardMapItem>& rewards() const { return _rewards; }

 protected:
  std::shared_ptr<domain::UserLevel> levelOf(const std::string& id) const;

  std::shared_ptr<hint::HintEX> _hint;
  std::map<std::string, RewardMapItem> _rewards;
  bool _hasRewards = false;
  // Not owners: the map state owns the view and this highlighter.
  lumen::location::ILocation* _location = nullptr;
  state::MapState* _state = nullptr;
  lumen::location::LocationRoadPoint* _lastRoadPoint = nullptr;
  ::lumen::display::DisplayObject* _lastRewardItem = nullptr;
  bool _lastRewardItemVisible = false;
  bool _listening = false;
};

}  // namespace vantrel::ui::map
