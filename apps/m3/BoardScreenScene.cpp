/*
 * Puts the game's own level screen around a board: goals, level number, score stars and booster
 * buttons. The constructor loads templates, fonts and the atlas; open() then ties a screen to one
 * running game through a child injector, and close() undoes that tie. While a screen is open,
 * booster requests are answered locally from the player's counts, and each finished move is passed
 * on to the screen. Counts that open() raises are remembered and put back by close().
 */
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
#include "pollek/booster/PollekBoosterController.h"
#include "pollek/ui/PollekBitmapFontsManager.h"
#include "pollek/ui/field/PollekGameFieldUI.h"
#include "vantrel/DataSources.h"
#include "vantrel/booster/BoosterButton.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/net/Method.h"
#include "vantrel/ui/field/interfaces/IBoostersPanel.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanel.h"
#include "vantrel/ui/field/interfaces/IScorePanel.h"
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
// The file to read; its content is registered under CoreLoaderBase::UI_ATLAS, the name that
// ready() and the destructor use.
const char* const ATLAS_FILE = "lumenLibs/uiAtlas.zip";
const char* const BOARD_BOOSTERS[] = {"wand", "move", "paw", "lollipop"};

// The game server's answer to "level.booster": spent while the player holds
// one, refused (no "changed") otherwise.
foundation::Value spend(const std::string& booster) {
  using foundation::Value;
  // Only builds the answer and changes no count itself. A player holding 3 gets "changed" and a
  // new count of 2; without a repository, a user or booster records the count is 0 and the request
  // is refused.
  auto* repository = vantrel::domain::M3Repository::getInstance();
  auto* user = repository ? repository->user() : nullptr;
  const int held = user && user->boosters() ? user->boosters()->getCount(booster) : 0;
  if (held <= 0) return Value::map({{"response", Value::map()}});
  Value left = Value::map();
  left.set(booster, held - 1);
  return Value::map({{"response", Value::map({{"changed", true}, {"boosters", left}})}});
}
}  // namespace

BoardScreenScene::BoardScreenScene(const std::string& contentDir) {
  using vantrel::loader::CoreLoaderBase;
  // The font manager is set before the templates and fonts are decoded, and the destructor takes
  // it away last.
  vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<demo::PackFonts>());
  vantrel::loader::resourceDecoders::UITemplateDecoder templates;
  templates.decode(foundation::Value(packFile(contentDir, CoreLoaderBase::UI)), CoreLoaderBase::UI);
  vantrel::loader::resourceDecoders::FontsDecoder fonts;
  fonts.decode(foundation::Value(packFile(contentDir, FONTS)), FONTS);
  vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
  graphics.decode(foundation::Value(packFile(contentDir, ATLAS_FILE)), CoreLoaderBase::UI_ATLAS);
}

// Must run while the game still exists, since it uses the game's dispatcher and the child injector
// has the game's injector as its parent. The destructor calls it again; after an earlier close()
// the pointers are null and the lists empty, so that call changes nothing.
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
  // Goes after the screen, which was filled from it.
  _injector.reset();
  auto* repository = vantrel::domain::M3Repository::getInstance();
  // Puts back the counts from before open(), whatever was spent meanwhile: a booster raised from 0
  // to the stock returns to 0. Boosters the player already held were not recorded, so their
  // spending stays.
  if (auto boosters = repository ? repository->user()->boosters() : nullptr)
    for (const auto& [booster, count] : _given) boosters->setCount(booster, count);
  _given.clear();
  // Clears the user only if open() supplied it, and after the counts are restored, as they live in
  // that user.
  if (_gaveUser && repository) repository->setUser(foundation::Value());
  _gaveUser = false;
}

BoardScreenScene::~BoardScreenScene() {
  // The screen is taken down first, while the atlas, templates and fonts it was built with are
  // still registered.
  close();
  vantrel::loader::AssetManager::removeLibrary(vantrel::loader::CoreLoaderBase::UI_ATLAS);
  vantrel::ui::UITemplateManager::getInstance()->destroy();
  vantrel::ui::BitmapFontsManager::setInstance(nullptr);
}

// True once the atlas library has finished loading and the screen's bold font is registered.
bool BoardScreenScene::ready() {
  auto library = vantrel::loader::AssetManager::getByName(vantrel::loader::CoreLoaderBase::UI_ATLAS);
  return library && library->isReady() && lumen::text::TextField::getBitmapFont("DRAguSans-Bold") != nullptr;
}

void BoardScreenScene::open(HeadlessGame& game, lumen::display::DisplayObjectContainer& parent,
                            const vantrel::DataSources* level, int number) {
  using foundation::Value;
  // Kept as a plain pointer until close(), so the game has to outlive the open screen.
  _game = &game;
  auto* repository = vantrel::domain::M3Repository::getInstance();
  // A player who holds none of a board booster gets the stock of it.
  if (repository && !repository->user()->boosters()) {
    // Without booster records there is nowhere to put the stock, so a user with an empty set is
    // supplied and marked for removal.
    repository->setUser(Value::map({{"boosters", Value::map()}}));
    _gaveUser = true;
  }
  if (auto boosters = repository ? repository->user()->boosters() : nullptr)
    for (const char* booster : BOARD_BOOSTERS)
      if (boosters->getCount(booster) <= 0) {
        // The old count is noted before it is overwritten, or close() could not restore it.
        _given.emplace_back(booster, boosters->getCount(booster));
        boosters->setCount(booster, STOCK);
      }
  // The level's injector but for the board view, which the window places.
  _injector = std::make_unique<inject::Injector>();
  // What the child does not map itself is looked up in the game's injector.
  _injector->parentInjector(game.injector.get());
  // The empty value mapped in the child hides the parent's FieldWrapper from the screen.
  _injector->map<vantrel::graphics::FieldWrapper>().toValue(foundation::Value());
  if (game.input) _injector->map<vantrel::FieldBuilderDO>().toValue(foundation::Value(game.input));
  _screen = std::make_shared<pollek::ui::field::PollekGameFieldUI>();
  parent.addChild(_screen);
  // Injection and game mode come before the panels are asked for and filled below.
  _screen->updateGameInjection(_injector.get());
  _screen->updateGameMode();
  // As the level state fills it: the board's goals (not the moves or the
  // score), the level's number, the locked boosters, the stars.
  vantrel::ui::field::interfaces::RequirementList goals;
  if (game.input)
    for (const auto& goal : game.input->requirements)
      if (goal && !goal->getType().empty() && goal->getType() != "moves" && goal->getType() != "scores")
        goals.push_back(goal);
  _screen->updateAllCounters(goals);
  _screen->requirements()->lvlNum(std::to_string(number));
  if (auto* boosters = _screen->boostersPanel()) {
    // An empty name stands for no further booster to unlock.
    boosters->setLockedBoosters(repository ? repository->getLockBoosters() : std::vector<std::string>(),
                                repository ? repository->getNextUnLockBooster().value_or("") : "");
    if (game.boosters) {
      game.boosters->boostersUI(boosters);
      // Out of test mode: the window's player spends what it holds.
      game.boosters->testBooster(std::nullopt);
      // The handler captures nothing, so it does not depend on this scene's lifetime. Methods
      // other than "level.booster" get no reply at all. The count is read when the request
      // arrives, so each spend sees the current stock.
      game.boosters->send([](std::shared_ptr<vantrel::net::Method> method, vantrel::net::ResponseCallback reply) {
        if (method->method() != "level.booster") return;
        Value params = Value::map();
        method->addParamsIntoDictionary(params);
        reply(spend(params["booster"].toString()));
      });
    }
  }
  if (auto* score = _screen->scoresPanel(); score && level) score->setMedalScores(level->starsData());
  _screen->updateCounters();
  _screen->requirements()->startAnimation();
  // close() has to remove this listener with the same event, object and method, or the dispatcher
  // would keep calling a scene that has let go of its screen.
  foundation::events::setListening(game.dispatcher.get(), vantrel::graphics::M3GameEvent::MOVE_END, true, this,
                                   &BoardScreenScene::onMoveEnd);
}

// Hands the screen the move counter and whether the move succeeded, provided both a screen and a
// field are there.
void BoardScreenScene::onMoveEnd(foundation::events::Event&) {
  if (_screen && _game && _game->field) _screen->onEndMove(_game->field->getCounter().get(), _game->field->actionSuccess());
}

// The point in global coordinates where the template wants the board. It is (0, 0) while there is
// no screen, no anchor or no parent.
foundation::geom::Point BoardScreenScene::anchor() const {
  auto* anchor = _screen ? _screen->fieldAnchor() : nullptr;
  if (!anchor || !_screen->parent()) return {};
  return anchor->localToGlobal(foundation::geom::Point(0, 0));
}

// Combines the anchor's own scale with the screen's: 0.5 on the anchor and 1.5 for the screen give
// 0.75. Without an anchor the board keeps its natural size.
float BoardScreenScene::anchorScale() const {
  auto* anchor = _screen ? _screen->fieldAnchor() : nullptr;
  return anchor ? static_cast<float>(anchor->scaleX() * _screen->uiScale()) : 1.0f;
}

// Writes one line per item for comparing layouts as text. Positions and sizes are cut to whole
// numbers, so 12.9 prints as 12.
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
    // Templates differ in what they contain, so an absent or hidden element simply gets no line.
    if (!element || !element->visible()) continue;
    // Measured in the parent's coordinates, while the anchor above is printed in global ones.
    const auto bounds = element->getBounds(_screen->parent());
    out << "panel " << name << ": " << static_cast<int>(bounds.x) << "," << static_cast<int>(bounds.y) << " "
        << static_cast<int>(bounds.width) << "x" << static_cast<int>(bounds.height) << "\n";
  }
  for (const char* booster : BOARD_BOOSTERS)
    if (const int count = shownCount(booster); count >= 0) out << "booster " << booster << ": " << count << "\n";
}

// Returns -1 when there is no screen, panel or button for the booster. That keeps it apart from a
// button showing 0, which describe() still prints.
int BoardScreenScene::shownCount(const std::string& booster) const {
  auto* panel = _screen ? _screen->boostersPanel() : nullptr;
  auto* button = panel ? panel->getBoosterButton(booster) : nullptr;
  return button ? button->count() : -1;
}

}  // namespace m3
