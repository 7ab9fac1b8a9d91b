/*
 * Shows either a booster the player may own or a reward, depending on whether _reward is set. The
 * two update methods fill the fields and the icon, then call updateView(), which works out the
 * visible parts from _selected, _enabled and getCount(). Whoever changes one of those values has
 * to call updateView() again, as selectedChange() does. The template parts may be null, and each
 * is checked before use.
 */
#include "vantrel/ui/field/lumenImp/items/StartBoosterTile.h"

#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/Reward.h"
#include "vantrel/domain/TimeUtil.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/game/stonesComponents/StartBoosterData.h"
#include "vantrel/ui/AtlasArray.h"

namespace vantrel::ui::field::lumenImp::items {

// Builds one JSON entry by joining adjacent string literals, so the arguments must be literals
// too. With "_tfCount" and "tfCount" the entry's name is _tfCount and its IG metadata value is
// tfCount.
#define TILE_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

// Each bound member is named twice, in the JSON and in a field() call, so a rename has to change
// both.
INJECT_CLASS(StartBoosterTile, "com.tramlo.vantrel.ui.field.lumenImp.items.StartBoosterTile",
             "com.tramlo.vantrel.ui.constructor.elements.UIButton",
             R"({"vars":[)" TILE_IG("_containerImage", "ContainerImage", "lumen.display.DisplayObjectContainer")
             "," TILE_IG("_boosterSelectedBg", "LevelBoosterSelectedBg", "lumen.display.DisplayObject")
             "," TILE_IG("_boosterCountBg", "LevelBoosterCountBg", "lumen.display.DisplayObject")
             "," TILE_IG("_boosterAddBg", "LevelBoosterAddBg", "lumen.display.DisplayObject")
             "," TILE_IG("_tfCount", "tfCount", "lumen.text.TextField") "]}")
    .ctor<>()
    .field("_containerImage", &StartBoosterTile::_containerImage)
    .field("_boosterSelectedBg", &StartBoosterTile::_boosterSelectedBg)
    .field("_boosterCountBg", &StartBoosterTile::_boosterCountBg)
    .field("_boosterAddBg", &StartBoosterTile::_boosterAddBg)
    .field("_tfCount", &StartBoosterTile::_tfCount);

#undef TILE_IG

namespace {

// The icon texture of a reward. The repository has no reward icon table
// yet: a reward's icon is named after the reward.
std::string rewardIconTexture(const domain::Reward& reward) { return reward.name(); }

}  // namespace

StartBoosterTile::StartBoosterTile() = default;
StartBoosterTile::~StartBoosterTile() = default;

void StartBoosterTile::updateData(const std::string& booster, bool selected,
                                  const game::stonesComponents::StartBoosterData* data,
                                  const std::shared_ptr<AtlasArray>& atlases) {
  _booster = booster;
  // Has to be cleared before getCount() is called below, which would otherwise return the old
  // reward's count instead of the stock of the new booster.
  _reward.reset();
  if (data && data->available) {
    const auto* repository = domain::M3Repository::getInstance();
    _enabled = repository && repository->availableBooster(booster);
    // A stored choice holds only while the booster is available and in stock: selected with a
    // count of 0 comes out as not selected.
    _selected = selected && _enabled && getCount() > 0;
  } else {
    _enabled = false;
    _selected = false;
  }
  // A disabled tile asks for its own texture, the booster's name with _disabled added.
  setIcon(atlases, _enabled ? booster : booster + "_disabled", false);
  // A tile filled again for another level takes touches again.
  state(_enabled ? STATE_UP : STATE_DISABLED);
  updateView();
}

// With a null reward the icon stays as it was and the count falls back to the stock of _booster.
void StartBoosterTile::updateAsInviteReward(std::shared_ptr<domain::Reward> reward,
                                            const std::shared_ptr<AtlasArray>& atlases) {
  _reward = std::move(reward);
  _enabled = true;
  _selected = false;
  if (_reward) {
    const std::string texture = rewardIconTexture(*_reward);
    setIcon(atlases, texture, false);
    if (!_icon)
      Cc::error("Cant find texture for reward `" + _reward->name() + "`. Texture `" + texture + "` does not exist!");
  }
  updateView();
}

void StartBoosterTile::setIcon(const std::shared_ptr<AtlasArray>& atlases, const std::string& texture, bool allowNull) {
  // The old icon goes before the lookup, so a missing texture leaves _icon null.
  // updateAsInviteReward() relies on that to log the failure.
  if (_icon) {
    _icon->removeFromParent();
    _icon->dispose();
    _icon.reset();
  }
  auto picture = atlases ? atlases->getTexture(texture, allowNull) : nullptr;
  if (!picture) return;
  _icon = std::make_shared<lumen::display::Image>(picture);
  // Puts the pivot in the middle, so the icon is centred on the container's origin whatever its
  // size.
  _icon->alignPivot("center", "center");
  if (_containerImage) _containerImage->addChild(_icon);
}

lumen::display::DisplayObject* StartBoosterTile::icon() const { return _icon.get(); }

// Looks at neither the count nor _enabled; the caller decides whether a flip is allowed.
void StartBoosterTile::selectedChange() {
  _selected = !_selected;
  updateView();
}

void StartBoosterTile::updateView() {
  const int count = getCount();
  if (_tfCount) _tfCount->text(getCountString());
  // At most one of count, mark and add badge shows. Enabled and not selected, a count of 3 shows
  // the number and 0 shows the add badge; selected shows the mark alone, and disabled shows none
  // of them.
  const bool showCount = !_selected && count > 0 && _enabled;
  if (_tfCount) _tfCount->visible(showCount);
  if (_boosterCountBg) _boosterCountBg->visible(showCount);
  if (_boosterSelectedBg) _boosterSelectedBg->visible(_selected && _enabled);
  if (_boosterAddBg) _boosterAddBg->visible(!_selected && count == 0 && _enabled);
}

// The base class goes first, so the cursor and touch settings made here have the last word. A
// disabled tile takes no touches and so sends no clicks to the chooser.
void StartBoosterTile::refreshState() {
  UIButton::refreshState();
  const bool active = state() != STATE_DISABLED;
  useHandCursor(active);
  touchable = active;
}

// A reward's own count wins over the stock. If the repository, the user or the booster records are
// missing the result is 0, the same as owning none.
int StartBoosterTile::getCount() const {
  if (_reward) return _reward->count();
  const auto* repository = domain::M3Repository::getInstance();
  const domain::M3User* user = repository ? repository->user() : nullptr;
  return user && user->boosters() ? user->boosters()->getCount(_booster) : 0;
}

std::string StartBoosterTile::getCountString() const {
  // For these two rewards the count is a number of seconds, so it is written as a time.
  if (_reward && (_reward->name() == domain::Reward::TH_UNLIM_LIFE || _reward->name() == domain::Reward::TH_LIFE))
    return domain::TimeUtil::secondToStringShort(getCount());
  return std::to_string(getCount());
}

}  // namespace vantrel::ui::field::lumenImp::items
