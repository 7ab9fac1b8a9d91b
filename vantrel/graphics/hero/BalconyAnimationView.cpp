/*
 * Remembers which hero class the balcony was built for, so that it can tell the two sides apart,
 * and otherwise drives the clip by frame label and slot name.
 */
#include "vantrel/graphics/hero/BalconyAnimationView.h"

#include <utility>

#include "vantrel/graphics/hero/UIHero.h"

namespace vantrel::graphics::hero {

BalconyAnimationView::BalconyAnimationView() = default;
BalconyAnimationView::~BalconyAnimationView() = default;

bool BalconyAnimationView::initialize(std::shared_ptr<rig::factory::BaseFactory> factory,
                                      const std::string& skeletonName, const foundation::Value& additionalArguments,
                                      const std::vector<std::string>* animationsList, bool isMesh) {
  const foundation::Value& first = additionalArguments.isArray() ? additionalArguments[std::size_t{0}] : additionalArguments;
  // With no argument the name is empty, and the view then counts as the antagonist's.
  _heroClassName = first.isNone() ? std::string() : first.toString();
  // The base gets an empty value because the argument is used up here.
  return RigAnimationClip::initialize(std::move(factory), skeletonName, foundation::Value(), animationsList, isMesh);
}

bool BalconyAnimationView::isProtagonist() const { return _heroClassName == UIHero::PROTAGONIST_CLASS; }
bool BalconyAnimationView::isAntagonist() const { return !isProtagonist(); }

lumen::display::Sprite* BalconyAnimationView::getHeroContainer() {
  // Null when the slot is empty or holds something that is not a Sprite.
  return dynamic_cast<lumen::display::Sprite*>(getBoneSlot(HERO_CONTAINER_NAME));
}

void BalconyAnimationView::toggleLights(bool on) { gotoAndPlay(on ? "on" : "off", 1); }

}  // namespace vantrel::graphics::hero
