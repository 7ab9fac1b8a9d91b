/*
 * Turns a loaded location screen into a live one by finding its parts through their instance
 * names. onUIInitialized runs first in the base class, then collects the parallax layers, joins
 * the juggler and prepares the bonus, mailbox and story areas. From then on advanceTime shifts the
 * layers with the scroll position, until dispose or the destructor leaves the juggler. The
 * mailboxes are built from the location records and the user's progress, and are afterwards looked
 * up by location id.
 */
#include "pollek/location/PollekLocationUI.h"

#include <string>

#include "display/animation/Juggler.h"
#include "display/display/Sprite.h"
#include "inject/Injector.h"
#include "pollek/location/PollekLocationMailBox.h"
#include "vantrel/EmbedManager.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/MailBoxInfo.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/lumen/location/Location.h"
#include "vantrel/ui/components/scroll/UIScrollController.h"

namespace pollek::location {

using ::lumen::display::DisplayObject;
using ::lumen::display::DisplayObjectContainer;

namespace {

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

std::shared_ptr<PollekLocationMailBox> makeMailBox() {
  auto* repository = vantrel::app::Repository::getInstance();
  // The injector is preferred so that the mailbox gets its injected members; without a repository,
  // an injector or a result, a plainly constructed one is returned.
  if (auto* injector = repository ? repository->injector() : nullptr)
    if (auto mailbox = injector->instantiateUnmapped<PollekLocationMailBox>()) return mailbox;
  return std::make_shared<PollekLocationMailBox>();
}

}  // namespace

// The juggler was handed a bare this pointer, so the object must be taken off it even if dispose
// was never called.
PollekLocationUI::~PollekLocationUI() { leaveClock(); }

void PollekLocationUI::leaveClock() {
  if (_juggler) _juggler->remove(this);
  // Clearing the pointer makes a second call do nothing, as when the destructor follows dispose.
  _juggler = nullptr;
}

void PollekLocationUI::dispose() {
  // Leaves the clock before the base class tears the screen down, so that no later tick moves
  // layers that are gone.
  leaveClock();
  LocationUI::dispose();
}

void PollekLocationUI::onUIInitialized() {
  LocationUI::onUIInitialized();
  initParallaxes();
  // A screen without layers needs no ticks, and the null test on _juggler prevents a second
  // registration if this runs again.
  if (!_parallaxes.empty() && !_juggler) {
    _juggler = ::lumen::animation::Juggler::current();
    if (_juggler) _juggler->add(this);
  }
  createBonusClickAreas();
  createMailBoxClickArea();
  storyClickAreas(*this);
}

void PollekLocationUI::initParallaxes() {
  // Both lists are refilled together: index i in one belongs to index i in the other, and
  // advanceTime relies on that.
  _parallaxes.clear();
  _parallaxesWidths.clear();
  for (const auto& object : children()) {
    auto* layer = dynamic_cast<DisplayObjectContainer*>(object.get());
    if (!layer || !startsWith(layer->name(), "parallax")) continue;
    layer->touchable = false;
    _parallaxes.push_back(layer);
    // A child named "parallax_width" sets the scrolling width, for layers whose art reaches beyond
    // the part meant to be seen; otherwise the layer's own width counts.
    DisplayObject* measure = layer->getChildByName("parallax_width");
    _parallaxesWidths.push_back(measure ? measure->width() : layer->width());
  }
}

void PollekLocationUI::advanceTime(float) {
  if (!_scrollController) return;
  const float p = _scrollController->percentPosition().x;
  const float w = getWidth();
  // The layer travels by its width beyond the screen. With w 1000 and a width of 3000, p 0.5 gives
  // x -1000 and p 1 gives -2000, where the measured right end meets the screen's. A layer as wide
  // as the screen stays at 0.
  for (std::size_t i = 0; i < _parallaxes.size(); ++i) _parallaxes[i]->x(-(p * (_parallaxesWidths[i] - w)));
}

std::shared_ptr<::lumen::textures::LumenTexture> PollekLocationUI::getExtraTexture(const std::string& instanceName,
                                                                                  const std::string& textureName) {
  // Instance names on the left, picture names in the location's own graphics on the right; for
  // these four the requested textureName is ignored.
  static const std::pair<const char*, const char*> BACKS[] = {
      {"Container_back1", "back1"}, {"Container_back2", "back2"}, {"Container_back3", "back3"}, {"back", "back"}};
  std::shared_ptr<::lumen::textures::LumenTexture> texture;
  bool back = false;
  for (const auto& [instance, name] : BACKS)
    if (instanceName == instance) {
      // Set even when there are no graphics, so a background never falls through to the base class
      // lookup.
      back = true;
      if (_locationGraphics) texture = _locationGraphics->getTexture(name);
    }
  // Other pictures (the level rewards) come loose in the bundle, as on the engine's map.
  if (!back) texture = LocationUI::getExtraTexture(instanceName, textureName);
  // The bundle answers a picture it lacks with the placeholder: none here, so
  // that the template's own handling says which picture is missing.
  if (texture && texture == vantrel::EmbedManager::getMissingTexture()) return nullptr;
  return texture;
}

DisplayObjectContainer* PollekLocationUI::getContainerForBonusUI(int locationId) {
  return dynamic_cast<DisplayObjectContainer*>(child(BONUS_UI_CONTAINER_PREFIX + std::to_string(locationId)));
}

float PollekLocationUI::getHeight() {
  // Bounds are taken in the parent's space, so this screen's own scale is included in the height.
  if (DisplayObject* back = child("back")) return back->getBounds(parent()).height;
  return LocationUI::getHeight();
}

void PollekLocationUI::createClickArea(const std::string& areaName) {
  DisplayObject* area = child(areaName);
  // Callers pass names built from ids without checking them; an area the screen lacks is skipped
  // here.
  if (!area) return;
  area->useHandCursor(true);
  // A tap anywhere on it reports the area itself, by its name.
  if (auto* container = dynamic_cast<DisplayObjectContainer*>(area)) container->touchGroup = true;
}

void PollekLocationUI::createBonusClickAreas() {
  if (!_location) return;
  for (const auto& record : _location->locations())
    if (record) createClickArea(BONUS_CLICK_AREA_PREFIX + std::to_string(record->location));
}

void PollekLocationUI::createMailBoxClickArea() {
  // _mailBoxFirst points into the map without owning anything, so the two must be reset together.
  _mailBoxes.clear();
  _mailBoxFirst = nullptr;
  if (!_location) return;
  auto* user = vantrel::domain::M3Repository::getInstance()->user();
  for (const auto& record : _location->locations()) {
    if (!record) continue;
    const std::int32_t id = record->location;
    DisplayObject* area = child(std::string(ANIMATION_PREFIX) + BONUS_UI_MAILBOX + "__" + std::to_string(id));
    if (!area) continue;
    const auto& info = record->mailBox();
    // A location with no mailbox data, or one that needs less than one star, has its mailbox art
    // hidden.
    if (!info || info->needStars() < 1) {
      area->visible(false);
      continue;
    }
    // With no user, or no entry for this location, the mailbox counts as not yet rewarded.
    const auto owned = user ? user->findLocation(id) : nullptr;
    const bool notRewarded = !owned || !owned->mailboxRewarded();
    area->useHandCursor(notRewarded);
    auto* container = dynamic_cast<DisplayObjectContainer*>(area);
    if (!container) continue;
    container->touchGroup = notRewarded;
    std::shared_ptr<vantrel::loader::RigAnimationClip> clip;
    // The clip is either the area itself or its first child. Any other layout gets no mailbox
    // object, though its cursor and touch settings above remain.
    if (dynamic_cast<vantrel::loader::RigAnimationClip*>(area))
      clip = std::dynamic_pointer_cast<vantrel::loader::RigAnimationClip>(area->shared_from_this());
    else if (container->numChildren() > 0)
      clip = std::dynamic_pointer_cast<vantrel::loader::RigAnimationClip>(container->children().front());
    if (!clip) continue;
    clip->alpha(1);
    auto mailbox = makeMailBox();
    mailbox->location(id);
    mailbox->setMailBoxInfo(info);
    mailbox->setAnimationClip(clip);
    mailbox->setMailBoxEmptyness(!notRewarded);
    // Only an unrewarded mailbox gets a star count; a rewarded one has just been marked empty
    // instead.
    if (notRewarded) mailbox->setStars(vantrel::location::LocationManager::getCurrentStarsByLocation(*record), info->needStars());
    _mailBoxes[id] = mailbox;
    // First means first in the order of the location records, which need not be the lowest id in
    // the map.
    if (!_mailBoxFirst) _mailBoxFirst = mailbox.get();
  }
}

void PollekLocationUI::storyClickAreas(DisplayObjectContainer& parent) {
  // Copied first: the walk must not see the list change.
  const auto list = parent.children();
  for (const auto& object : list) {
    auto* container = dynamic_cast<DisplayObjectContainer*>(object.get());
    if (container && startsWith(container->name(), STORY_CLICK_AREA_PREFIX)) createClickArea(container->name());
  }
}

// Despite the parameter's name, the key is the location id, not a position in the group; null
// means no mailbox was built for it.
vantrel::lumen::location::LocationMailBox* PollekLocationUI::getMailBox(int locationIndex) {
  const auto it = _mailBoxes.find(locationIndex);
  return it == _mailBoxes.end() ? nullptr : it->second.get();
}

// Null until createMailBoxClickArea has built at least one mailbox.
vantrel::lumen::location::LocationMailBox* PollekLocationUI::getFirstMailBox() { return _mailBoxFirst; }

}  // namespace pollek::location
