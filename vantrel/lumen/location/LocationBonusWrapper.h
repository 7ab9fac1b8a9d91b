#pragma once
#include "vantrel/lumen/LumenNamespace.h"
#include <optional>
#include <string>

#include "vantrel/loader/RigAnimationClip.h"

namespace vantrel::lumen::location {

// A location's chest: idle while it waits, opening once, then empty.
class LocationBonusWrapper : public loader::RigAnimationClip {
 public:
  virtual void setStateBonusChestEmpty() { gotoAndPlay("bonusChestEmpty"); }
  virtual void setStateBonusChestIdle() { gotoAndPlay("bonusChestIdle", 0); }
  virtual void setStateBonusChestOpen(CompleteCallback onComplete) { gotoAndPlay("bonusChestOpen", 1, std::move(onComplete)); }
};

// A reward picture of the map that loops one animation.
class LocationRewardItem : public loader::RigAnimationClip {
 public:
  virtual void setName(const std::string& name) { _name = name; }
  // Throws when no name was set.
  virtual void play();

 protected:
  std::string _name;
};

// The reward elements of one level: "reward_" + level (shown now) and
// "reward_" + level + "_old" (shown before it is replaced), by their ids.
struct RewardMapItem {
  std::optional<std::string> newItem;
  std::optional<std::string> oldItem;
};

}  // namespace vantrel::lumen::location
