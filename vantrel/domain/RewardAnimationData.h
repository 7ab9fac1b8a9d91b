/*
 * Carries a reward's name, count and starting display object to the code that animates it, with no
 * setters to change them afterwards.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/Object.h"
#include "vantrel/domain/Reward.h"

namespace lumen::display {
class DisplayObject;
}

namespace vantrel::domain {

// What a reward flight on screen needs: the reward, where it starts and how many.
class RewardAnimationData : public foundation::Object {
 public:
  // The name and pointer are taken by value and moved in, so a caller may pass temporaries
  // cheaply.
  RewardAnimationData(std::string name, std::shared_ptr<lumen::display::DisplayObject> startDisplayObject,
                      std::int32_t count)
      : _name(std::move(name)), _startDisplayObject(std::move(startDisplayObject)), _count(count) {}

  const std::string& name() const { return _name; }
  const std::shared_ptr<lumen::display::DisplayObject>& startDisplayObject() const { return _startDisplayObject; }
  std::int32_t count() const { return _count; }
  bool isBooster() const { return Reward::isBoosterByName(_name); }

 private:
  std::string _name;
  // Shared ownership keeps the starting object alive as long as this data exists.
  std::shared_ptr<lumen::display::DisplayObject> _startDisplayObject;
  std::int32_t _count;
};

}  // namespace vantrel::domain
