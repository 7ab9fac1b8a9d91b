/*
 * Shows the main menu over a background scaled to fill the stage. initialize asks the subclass for
 * the background and the menu, then resize fits the background; start may raise the policy dialog,
 * and stop releases both pieces. The container is borrowed from the application layers and is null
 * when there are none.
 */
#include "vantrel/state/MainMenuState.h"

#include <algorithm>

#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/errors/AbstractMethodError.h"
#include "display/textures/LumenTexture.h"
#include "host/engine/Application.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::state {

MainMenuState::MainMenuState() {
  if (auto* layers = app::ApplicationLayers::getInstance()) _lumenContainer = layers->uiLayer.get();
}
MainMenuState::~MainMenuState() = default;

std::string MainMenuState::stateName() const { return M3StatesList::MAIN_MENU; }

lumen::display::DisplayObjectContainer* MainMenuState::container() const { return _lumenContainer; }

void MainMenuState::initialize() {
  GameState::initialize();
  // The background comes first and resize last, because centerBack needs the image and its
  // texture.
  initBack();
  initUI();
  resize();
}

// Both builders throw here, so a subclass has to override the two of them before initialize can
// succeed.
void MainMenuState::initUI() { throw lumen::errors::AbstractMethodError(); }
void MainMenuState::initBack() { throw lumen::errors::AbstractMethodError(); }

void MainMenuState::resize() { centerBack(); }

void MainMenuState::centerBack() {
  if (!_back || !_back->texture()) return;
  app::Repository* repository = app::Repository::getInstance();
  if (!repository) return;
  const float stageWidth = static_cast<float>(repository->stageWidth());
  const float stageHeight = static_cast<float>(repository->stageHeight());
  const float width = _back->texture()->width();
  const float height = _back->texture()->height();
  if (width <= 0 || height <= 0) return;
  // The larger ratio covers the stage and lets the rest overhang. A 500 by 500 image on a 1000 by
  // 500 stage gets scale 2 and y = (500 - 1000) * 0.5 = -250.
  const float scale = std::max(stageWidth / width, stageHeight / height);
  _back->scaleX(scale);
  _back->scaleY(scale);
  _back->x((stageWidth - width * scale) * 0.5f);
  _back->y((stageHeight - height * scale) * 0.5f);
}

void MainMenuState::start() {
  GameState::start();
  domain::M3User* user = domain::M3Repository::getInstance()->user();
  if (user && user->isNeedToAcceptPolicy() && _dialogManager) _dialogManager->createWindow(POLICY_DIALOG);
}

void MainMenuState::stop() {
  _initialized = false;
  if (_menu) {
    _menu->removeFromParent();
    _menu->dispose();
    _menu.reset();
  }
  if (_back) {
    // The texture goes with the state, so do not give _back one that others still use.
    if (auto* texture = _back->texture()) texture->dispose();
    _back->removeFromParent();
    _back->dispose();
    _back.reset();
  }
}

bool MainMenuState::onEscapeButtonClicked() {
  // The key counts as handled on other platforms too, but nothing happens there.
  if (ApplicationConfig::isMobile()) host::engine::Application::quit();
  return true;
}

INJECT_CLASS(MainMenuState, "com.tramlo.vantrel.state.MainMenuState", "com.tramlo.vantrel.state.GameState", nullptr)
    .ctor<>();

}  // namespace vantrel::state
