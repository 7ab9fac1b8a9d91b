/*
 * Holds the state of one map location behind read-only getters, apart from three public numbers
 * that can be written directly. A record starts from those numbers alone, and only parse fills the
 * rest. The name and parent location are computed there, so changing the public location number
 * later leaves both as they were until the next parse.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "vantrel/domain/Reward.h"

namespace vantrel::domain {

class MailBoxInfo;
class Transition;

// One location of the world map: its level range (both ends included),
// whether this build has it, bonus links, transition, mailbox and rewards.
class LocationData : public foundation::Object {
 public:
  // The name stays empty and the transition and mailbox null until a map is parsed.
  explicit LocationData(std::int32_t location = 0, std::int32_t levelBegin = 0, std::int32_t levelEnd = 0)
      : location(location), levelBegin(levelBegin), levelEnd(levelEnd) {}
  // None gives the empty record.
  static std::shared_ptr<LocationData> fromMap(const foundation::Value& data);

  virtual void parse(const foundation::Value& data);

  const std::string& name() const { return _name; }
  const RewardList& rewards() const { return _rewards; }
  const foundation::Value& mapRewards() const { return _mapRewards; }
  bool catShowed() const { return _catShowed; }
  bool exist() const { return _exist; }
  bool isBonus() const { return _isBonus; }
  std::int32_t needStars() const { return _needStars; }
  std::int32_t numBonusLocation() const { return _numBonusLocation; }
  // Bonus locations are numbered 1000 above their parent, so 1003 gives 3; for others this is 0.
  std::int32_t parentLocation() const { return _parentLocation; }
  const std::string& postingMessage() const { return _postingMessage; }
  const Transition* transition() const { return _transition; }
  const std::shared_ptr<MailBoxInfo>& mailBox() const { return _mailBox; }

  std::int32_t location;
  std::int32_t levelBegin;
  std::int32_t levelEnd;

 private:
  bool _catShowed = false;
  bool _exist = false;
  std::int32_t _needStars = 0;
  bool _isBonus = false;
  std::int32_t _numBonusLocation = 0;
  std::int32_t _parentLocation = 0;
  std::string _postingMessage;
  // Borrowed: the record never deletes it, and copies of the record point at the same object.
  const Transition* _transition = nullptr;
  std::string _name;
  RewardList _rewards;
  foundation::Value _mapRewards;
  std::shared_ptr<MailBoxInfo> _mailBox;
};

using LocationDataPtr = std::shared_ptr<LocationData>;

}  // namespace vantrel::domain
