/*
 * Fills one location record from a config map; the name and the parent location are not read from
 * it but worked out from the location number while parsing.
 */
#include "vantrel/domain/LocationData.h"

#include "vantrel/domain/ConfigValues.h"
#include "vantrel/domain/MailBoxInfo.h"
#include "vantrel/domain/Transition.h"

namespace vantrel::domain {

std::shared_ptr<LocationData> LocationData::fromMap(const foundation::Value& data) {
  auto record = std::make_shared<LocationData>();
  record->parse(data);
  return record;
}

void LocationData::parse(const foundation::Value& data) {
  // Anything but a map leaves the fields untouched, so fromMap then returns a default record whose
  // name is empty and mailbox null.
  if (!data.isMap()) return;
  levelBegin = ConfigValues::integer(data, "levelBegin");
  levelEnd = ConfigValues::integer(data, "levelEnd");
  _catShowed = ConfigValues::flag(data, "catShowed");
  location = ConfigValues::integer(data, "location");
  _exist = ConfigValues::flag(data, "exist");
  _needStars = ConfigValues::integer(data, "needStars");
  _isBonus = ConfigValues::flag(data, "isBonus");
  _numBonusLocation = ConfigValues::integer(data, "bonusLocation");
  _postingMessage = ConfigValues::text(data, "postingMessage");
  _transition = Transition::getByName(ConfigValues::text(data, "transition"));
  _mailBox = std::make_shared<MailBoxInfo>(data["mailBox"]);
  _name = std::to_string(location);
  // Pads to two digits: 7 becomes "07", 12 stays "12".
  if (_name.size() < 2) _name = "0" + _name;
  _mapRewards = ConfigValues::map(data, "mapRewards");
  _rewards = Reward::listFromJson(data["rewards"]);
  // Bonus location 1005 belongs to location 5; the others get 0.
  _parentLocation = _isBonus ? location - 1000 : 0;
}

}  // namespace vantrel::domain
