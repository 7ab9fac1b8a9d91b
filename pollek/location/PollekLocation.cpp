/*
 * Fills a location's map with its screen and its level labels, which are skeletal clips from the
 * "COMMON" library. Each holder sprite's name or event type picks an armature, with fallbacks when
 * that armature is absent, and initHolderParams then ties the finished label to the holder.
 */
#include "pollek/location/PollekLocation.h"

#include "display/display/Sprite.h"
#include "foundation/Cc.h"
#include "pollek/location/PollekLocationRoadPoint.h"
#include "pollek/location/PollekLocationUI.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/lumen/location/EventRoadPoint.h"
#include "vantrel/lumen/location/LocationUI.h"

namespace pollek::location {

using vantrel::lumen::location::LocationUI;

namespace {

// The lambda makes the library build its clip as a Point; the cast gives null if there is no clip
// or it is of another class. Callers take null as the cue to fall back.
template <class Point>
std::shared_ptr<Point> makeClip(const std::string& skeleton) {
  auto common = vantrel::loader::AssetManager::getByName("COMMON");
  if (!common) return nullptr;
  auto clip = common->createRigAnimationClip(skeleton, [] { return std::make_shared<Point>(); });
  return std::dynamic_pointer_cast<Point>(clip);
}

}  // namespace

std::shared_ptr<LocationUI> PollekLocation::createLocationUI() {
  auto ui = std::make_shared<PollekLocationUI>(this);
  ui->build();
  return ui;
}

void PollekLocation::initLevelHolder(::lumen::display::Sprite& holder, bool) {
  const auto level = levelFromName(holder.name());
  // A holder whose name holds no level is left without a label.
  if (!level) return;
  const auto skeleton = getSkeletonName(getLevelType(*level)).value_or(DEFAULT_HOLDER);
  auto label = makeClip<PollekLocationRoadPoint>(skeleton);
  // A kind without its own armature shows the plain label.
  if (!label && skeleton != DEFAULT_HOLDER) label = makeClip<PollekLocationRoadPoint>(DEFAULT_HOLDER);
  if (!label) {
    Cc::errorch("Location", "No label armature " + skeleton + " for " + holder.name());
    return;
  }
  label->setStateLocked();
  initHolderParams(label, holder.name(), holder);
}

// For eventType "Gift" the tries run "GiftEvent", then "RegularChestEvent", then the plain level
// label.
void PollekLocation::initLevelEventHolder(::lumen::display::Sprite& holder, int stage, const std::string& eventType) {
  auto label = makeClip<PollekEventRoadPoint>(eventType + "Event");
  // Every event without an armature of its own shows the regular chest.
  if (!label) label = makeClip<PollekEventRoadPoint>(REGULAR_EVENT_LABEL);
  if (!label) {
    Cc::errorch("Location", "No event label armature " + eventType + "Event; a plain label instead");
    initLevelHolder(holder);
    return;
  }
  label->setTime();
  label->setStage(stage);
  // The prefix keeps the event label's name apart from the plain label's, which is the holder's
  // own name.
  initHolderParams(label, "event_" + holder.name(), holder);
}

}  // namespace pollek::location
