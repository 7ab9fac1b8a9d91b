#include "apps/m3/BoardScreenScene.h"

#include <ostream>

#include "apps/DemoPack.h"
#include "apps/m3/HeadlessGame.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "foundation/Value.h"
#include "foundation/events/Listening.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "pollek/ui/PollekBitmapFontsManager.h"
#include "pollek/ui/field/PollekGameFieldUI.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/GameField.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/loader/resourceDecoders/FontsDecoder.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"
#include "vantrel/ui/BitmapFontConfig.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/constructor/TemplateData.h"

namespace m3 {

namespace {
using demo::packFile;
const char* const FONTS = "lumenLibs/fonts.zip";
const char* const ATLAS_FILE = "lumenLibs/uiAtlas.zip";
}  // namespace

BoardScreenScene::BoardScreenScene(const std::string& contentDir) {
  using vantrel::loader::CoreLoaderBase;
  vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<demo::PackFonts>());
  vantrel::loader::resourceDecoders::UITemplateDecoder templates;
  templates.decode(foundation::Value(packFile(contentDir, CoreLoaderBase::UI)), CoreLoaderBase::UI);
  vantrel::loader::resourceDecoders::FontsDecoder fonts;
  fonts.decode(foundation::Value(packFile(contentDir, FONTS)), FONTS);
  vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
  graphics.decode(foundation::Value(packFile(contentDir, ATLAS_FILE)), CoreLoaderBase::UI_ATLAS);
}

void BoardScreenScene::close() {
  if (_game && _game->dispatcher)
    foundation::events::setListening(_game->dispatcher.get(), vantrel::graphics::M3GameEvent::MOVE_END, false, this,
                                     &BoardScreenScene::onMoveEnd);
  _game = nullptr;
  // The panels listen on the game's bus: they go before the game does.
  if (_screen) {
    _screen->removeFromParent(false);
    _screen->dispose();
  }
  _screen.reset();
  _injector.reset();
}

BoardScreenScene::~BoardScreenScene() {
  close();
  vantrel::loader::AssetManager::removeLibrary(vantrel::loader::CoreLoaderBase::UI_ATLAS);
  vantrel::ui::UITemplateManager::getInstance()->destroy();
  vantrel::ui::BitmapFontsManager::setInstance(nullptr);
}

bool BoardScreenScene::ready() {
  auto library = vantrel::loader::AssetManager::getByName(vantrel::loader::CoreLoaderBase::UI_ATLAS);
  return library && library->isReady() && lumen::text::TextField::getBitmapFont("DRAguSans-Bold") != nullptr;
}

void BoardScreenScene::open(HeadlessGame& game, lumen::display::DisplayObjectContainer& parent) {
  _game = &game;
  // The level's injector but for the board view, which the window places.
  _injector = std::make_unique<inject::Injector>();
  _injector->parentInjector(game.injector.get());
  _injector->map<vantrel::graphics::FieldWrapper>().toValue(foundation::Value());
  if (game.input) _injector->map<vantrel::FieldBuilderDO>().toValue(foundation::Value(game.input));
  _screen = std::make_shared<pollek::ui::field::PollekGameFieldUI>();
  parent.addChild(_screen);
  _screen->updateGameInjection(_injector.get());
  _screen->updateGameMode();
  _screen->updateCounters();
  _screen->requirements()->startAnimation();
  foundation::events::setListening(game.dispatcher.get(), vantrel::graphics::M3GameEvent::MOVE_END, true, this,
                                   &BoardScreenScene::onMoveEnd);
}

void BoardScreenScene::onMoveEnd(foundation::events::Event&) {
  if (_screen && _game && _game->field) _screen->onEndMove(_game->field->getCounter().get(), _game->field->actionSuccess());
}

foundation::geom::Point BoardScreenScene::anchor() const {
  auto* anchor = _screen ? _screen->fieldAnchor() : nullptr;
  if (!anchor || !_screen->parent()) return {};
  return anchor->localToGlobal(foundation::geom::Point(0, 0));
}

float BoardScreenScene::anchorScale() const {
  auto* anchor = _screen ? _screen->fieldAnchor() : nullptr;
  return anchor ? static_cast<float>(anchor->scaleX() * _screen->uiScale()) : 1.0f;
}

void BoardScreenScene::describe(std::ostream& out) const {
  if (!_screen || !_screen->currentTemplate()) {
    out << "board screen: none\n";
    return;
  }
  out << "board screen: " << _screen->currentTemplate()->name() << " mode " << _screen->currentMode() << "\n";
  const foundation::geom::Point at = anchor();
  out << "anchor: " << static_cast<int>(at.x) << "," << static_cast<int>(at.y) << "\n";
  for (const char* name : {"LevelProgress", "LevelProgress.ProgreessElements.MovesText", "LevelProgress.GoalsFrameBg",
                           "FightProgress", "BoostersBlock", "CharacterContainer", "BossProgressBar", "Settings"}) {
    auto* element = _screen->getElement(name);
    if (!element || !element->visible()) continue;
    const auto bounds = element->getBounds(_screen->parent());
    out << "panel " << name << ": " << static_cast<int>(bounds.x) << "," << static_cast<int>(bounds.y) << " "
        << static_cast<int>(bounds.width) << "x" << static_cast<int>(bounds.height) << "\n";
  }
}

}  // namespace m3
