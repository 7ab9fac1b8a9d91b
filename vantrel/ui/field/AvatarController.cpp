/*
 * Places a fixed set of avatars along a score bar and keeps them in step with the friends list.
 * setTopList stores the list, fills in photos and lays everything out, while setMaxScores only
 * moves what is already shown. Avatars and list entries are paired by index, and dropped avatars
 * are remembered by id so that a later rescale leaves them at the bottom.
 */
#include "vantrel/ui/field/AvatarController.h"

#include <algorithm>
#include <cmath>

#include "vantrel/social/ISocialApi.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/ui/map/AvatarHolder.h"

namespace vantrel::ui::field {

// The member _minY is the bottom of the bar, unlike the parameter: minY 100 with length 200 stores
// 300, and the top is 100.
AvatarController::AvatarController(int minY, int barLength) : _minY(minY + barLength), _barLength(barLength) {
  initAvatars();
}

AvatarController::~AvatarController() = default;

void AvatarController::initAvatars() {
  _removed.clear();
  for (auto& avatar : _avatars) avatar->removeFromParent(true);
  _avatars.clear();
  for (int i = 0; i < VIEW_AVATARS_COUNT; ++i) {
    auto avatar = std::make_shared<map::AvatarHolderH>();
    avatar->y(static_cast<float>(_minY));
    addChild(avatar);
    _avatars.push_back(avatar);
  }
}

void AvatarController::setMaxScores(int maxScores) {
  _maxScores = maxScores;
  updateAvatarsPosition();
}

// The entries are shared with the caller, so photos written here show in the caller's users too.
// An empty list is stored but leaves the avatars as they are.
void AvatarController::setTopList(const Friends& topList) {
  _topList = topList;
  _hasTopList = true;
  if (topList.empty()) return;
  setAvatarsVisible(true);
  if (social::ISocialApi* api = social::SocialApi::getInstance()) {
    for (const auto& user : api->getUsersInfo(selectIds(topList))) {
      if (!user) continue;
      if (auto entry = findItemById(user->id)) entry->photo = user->photo;
    }
  }
  // A new list starts afresh: friends dropped earlier can be placed by score again.
  _removed.clear();
  setAvatarsPosition();
}

std::vector<std::string> AvatarController::selectIds(const Friends& topList) {
  std::vector<std::string> ids;
  for (const auto& user : topList)
    if (user && !user->id.empty()) ids.push_back(user->id);
  return ids;
}

std::shared_ptr<social::SocialUser> AvatarController::findItemById(const std::string& userId) const {
  for (const auto& user : _topList)
    if (user && user->id == userId) return user;
  return nullptr;
}

void AvatarController::setAvatarsPosition() {
  if (!_hasTopList) return;
  for (std::size_t i = 0; i < _avatars.size(); ++i) {
    // Avatars beyond the end of the list or facing a null entry are hidden.
    const bool shown = i < _topList.size() && _topList[i];
    if (shown) updateAvatar(*_avatars[i], _topList[i]->id, _topList[i]->photo, _topList[i]->scores);
    _avatars[i]->visible(shown);
  }
  positionCheck();
}

void AvatarController::updateAvatarsPosition() {
  if (!_hasTopList) return;
  for (std::size_t i = 0; i < _avatars.size() && i < _topList.size(); ++i) {
    auto& avatar = *_avatars[i];
    // Moving a dropped avatar would lift it back to its score's height.
    if (!_topList[i] || std::find(_removed.begin(), _removed.end(), avatar.id()) != _removed.end()) continue;
    avatar.y(static_cast<float>(getY(_topList[i]->scores)));
  }
  positionCheck();
}

// Repeats until no two avatars are less than 1 apart, moving clashing ones down by 5, last first.
// Three at 300 become 300, 305, 305 after one pass and 300, 305, 310 after the next. Hidden
// avatars take part as well.
void AvatarController::positionCheck() {
  bool moved = true;
  while (moved) {
    moved = false;
    for (auto it = _avatars.rbegin(); it != _avatars.rend(); ++it) {
      if (!inSamePosition(**it)) continue;
      (*it)->y((*it)->y() + 5);
      moved = true;
    }
  }
}

bool AvatarController::inSamePosition(const map::AvatarHolder& avatar) const {
  for (const auto& other : _avatars)
    if (other.get() != &avatar && std::abs(other->y() - avatar.y()) < 1) return true;
  return false;
}

void AvatarController::dropAvatars(int scores) {
  // An equal score is not beaten yet; a friend without an avatar gives null, which dropAvatar
  // ignores.
  for (const auto& user : _topList)
    if (user && user->scores < scores) dropAvatar(findAvatar(user->id));
}

void AvatarController::dropAvatar(map::AvatarHolder* avatar) {
  if (!avatar) return;
  _removed.push_back(avatar->id());
  avatar->moveTo(avatar->x(), static_cast<float>(_minY), 1, nullptr, foundation::Value(), {{"alpha", 0.f}});
}

map::AvatarHolder* AvatarController::findAvatar(const std::string& socialId) const {
  for (const auto& avatar : _avatars)
    if (avatar->id() == socialId) return avatar.get();
  return nullptr;
}

void AvatarController::updateAvatar(map::AvatarHolder& avatar, const std::string& socialId, const std::string& url,
                                    int scores) {
  avatar.setAvatar(socialId, url);
  avatar.y(static_cast<float>(getY(scores)));
}

int AvatarController::getY(int scores) const {
  // Without a maximum a score has no height on the bar: it stands at the
  // bottom instead of dividing by zero.
  if (_maxScores <= 0) return _minY;
  const int top = _minY - _barLength;
  // The cast avoids integer division. With bottom 300, length 200 and maximum 1000, a score of 250
  // stands at 250; one of 1500 would give 0 and is held at the top, 100.
  const int y = static_cast<int>(std::trunc(_minY - _barLength * (static_cast<double>(scores) / _maxScores)));
  return y < top ? top : y;
}

void AvatarController::setAvatarsVisible(bool flag) {
  for (const auto& avatar : _avatars) avatar->visible(flag);
}

void AvatarController::remove() { _avatars.clear(); }

}  // namespace vantrel::ui::field
