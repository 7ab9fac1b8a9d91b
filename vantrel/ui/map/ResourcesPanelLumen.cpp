/*
 * Binds the lives and coins panels, which follow the record by themselves, and runs the animated
 * sale flag beside them. The flag moves in a cycle: salePlayDelay waits a random time, onPlayDelay
 * plays the clip once, and the end of that play calls salePlayDelay again. updateUserHandler
 * decides whether the flag shows, and setTextFieldValue hangs its translated text on one of the
 * clip's bones. The waiting call is bound to this panel, so it is killed both in dispose() and in
 * the destructor.
 */
#include "vantrel/ui/map/ResourcesPanelLumen.h"

#include <exception>
#include <random>
#include <string>

#include "display/display/DisplayObjectContainer.h"
#include "display/game/Delayed.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/resources/T.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "vantrel/ui/map/CoinsPanelLumen.h"
#include "vantrel/ui/map/LifesPanelLumen.h"

namespace vantrel::ui::map {

#define PANEL_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

INJECT_CLASS(ResourcesPanelLumen, "com.tramlo.vantrel.ui.map.ResourcesPanelLumen",
             "com.tramlo.vantrel.ui.constructor.elements.UIElement",
             R"({"vars":[)" PANEL_IG("_lifesPanel", "PanelAddLifes", "com.tramlo.vantrel.ui.map.LifesPanelLumen")
             "," PANEL_IG("_coinsPanel", "PanelAddCoins", "com.tramlo.vantrel.ui.map.CoinsPanelLumen")
             "," PANEL_IG("_containerSaleFlag", "ContainerSaleFlag", "lumen.display.DisplayObjectContainer") "]}")
    .ctor<>()
    .field("_lifesPanel", &ResourcesPanelLumen::_lifesPanel)
    .field("_coinsPanel", &ResourcesPanelLumen::_coinsPanel)
    .field("_containerSaleFlag", &ResourcesPanelLumen::_containerSaleFlag);

#undef PANEL_IG

namespace {
const char* const UPDATES[] = {domain::UserEvent::UPDATED, domain::UserEvent::COINS_DATA_CHANGED,
                               domain::UserEvent::SHOP_PROFILE_TYPE_CHANGED};

// A missing font manager or one that throws falls back to BitmapFont::MINI, so the sale text can
// still be made.
std::string defaultFont() {
  try {
    if (auto* fonts = BitmapFontsManager::getInstance()) return fonts->defaultFont();
  } catch (const std::exception& error) {
    Cc::warn(std::string("No default font: ") + error.what());
  }
  return lumen::text::BitmapFont::MINI;
}
}  // namespace

ResourcesPanelLumen::ResourcesPanelLumen() = default;

ResourcesPanelLumen::~ResourcesPanelLumen() {
  // The callback built here names the same object and method as the one in salePlayDelay, which is
  // how the waiting call is found.
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &ResourcesPanelLumen::onPlayDelay));
  listen(false);
}

void ResourcesPanelLumen::listen(bool on) {
  auto repository = _repository.lock();
  for (const char* type : UPDATES)
    foundation::events::setListening(repository.get(), type, on, this, &ResourcesPanelLumen::onUpdate);
}

void ResourcesPanelLumen::onUIInitialized() {
  UIElement::onUIInitialized();
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  _repository = repository ? repository->sharedFromThis<domain::M3Repository>() : nullptr;
  listen(true);
  // Keeps the flag from catching taps meant for what lies under it.
  if (_containerSaleFlag) _containerSaleFlag->touchable = false;
  auto common = loader::AssetManager::getByName("COMMON");
  _saleFlag = common ? common->createRigAnimationClip(SALE_FLAG) : nullptr;
  // The update listeners stay on without a clip; updateUserHandler tests for it and returns.
  if (!_saleFlag) return;
  salePlayDelay();
  if (_containerSaleFlag) _containerSaleFlag->addChild(_saleFlag);
  setTextFieldValue();
  updateUserHandler();
}

void ResourcesPanelLumen::setTextFieldValue() {
  if (!_saleFlag) return;
  // The text field is made once, on the first call that finds the bone's slot. Later calls, on a
  // language change, only replace its text.
  if (!_tfSale) {
    lumen::display::DisplayObjectContainer* slot = _saleFlag->getBoneSlot(SALE_BONE);
    if (!slot) return;
    try {
      _tfSale = std::make_shared<lumen::text::TextField>(140, 40, "", defaultFont(), 26.f, 0xFFFFFF);
    } catch (const std::exception& error) {
      // The flag then stays on show without a text.
      Cc::warn(std::string("No sale text: ") + error.what());
      return;
    }
    // A centred pivot puts the middle of the text on the bone, and auto scaling shrinks long
    // translations to fit the 140 by 40 field.
    _tfSale->alignPivot("center", "center");
    _tfSale->autoScale(true);
    slot->addChild(_tfSale);
  }
  _tfSale->text(resources::T::domainText(SALE_DOMAIN, SALE_KEY));
}

void ResourcesPanelLumen::updateUserHandler(foundation::events::Event*) {
  if (!_saleFlag) return;
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  domain::M3User* user = repository ? repository->user() : nullptr;
  // The flag shows only to a user who is neither a whale nor has payed; with no user it is hidden.
  _saleFlag->visible(user && !user->isWhale() && !user->isPayed());
}

double ResourcesPanelLumen::random() {
  // Seeded once and shared by all panels; the result runs from 0 up to, but not including, 1.
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

void ResourcesPanelLumen::salePlayDelay() {
  // Gives a delay between 1 and 3: a random value of 0 gives 1 and 0.5 gives 2.
  game::Delayed::call0(static_cast<float>(1 + 2 * random()), game::Delayed::Callback0(this, &ResourcesPanelLumen::onPlayDelay));
}

void ResourcesPanelLumen::onPlayDelay() {
  // The next wait is set only when a play ends, so returning here also ends the cycle.
  if (!_saleFlag || !_saleFlag->armature()) return;
  _saleFlag->gotoAndPlay(SALE_ANIMATION, 1, [this] { salePlayDelay(); });
}

void ResourcesPanelLumen::onLangChanged() {
  UIElement::onLangChanged();
  if (_tfSale) setTextFieldValue();
}

void ResourcesPanelLumen::dispose() {
  // Done first, so that no waiting play can start on a panel being taken down.
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &ResourcesPanelLumen::onPlayDelay));
  UIElement::dispose();
  listen(false);
  // listen(false) needs this pointer, so it is let go afterwards.
  _repository.reset();
}

}  // namespace vantrel::ui::map
