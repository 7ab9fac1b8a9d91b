/*
 * Fills a row of tiles from the controller's list of names and turns clicks on them into a set of
 * chosen names. A click on a tile with stock flips it at once, while a click on an empty one opens
 * the shop and waits for a purchase of that booster. Both paths end in updateSelect(), which flips
 * the tile in _target, brings the set into line and then tells the owner through its callback. The
 * listeners hold this object's address, so dispose() has to take them off before the object goes.
 */
#include "vantrel/ui/field/lumenImp/items/StartBooosterUI.h"

#include "display/events/Event.h"
#include "foundation/Cc.h"
#include "foundation/events/IEventDispatcher.h"
#include "vantrel/booster/BoosterController.h"
#include "vantrel/dataSourcesObjs/StartBoosterDataSource.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/game/stonesComponents/StartBoosterData.h"
#include "vantrel/ui/AtlasManager.h"
#include "vantrel/ui/field/lumenImp/items/StartBoosterTile.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::ui::field::lumenImp::items {

namespace {
constexpr const char* BILLING_SERVER = "billingServer";
constexpr const char* DIALOGS_ATLAS = "DIALOG_ATLAS";

// Adding and removing both build the listener here from the same object and method, so dispose()
// can name it without a stored copy.
lumen::events::EventListener clickListener(StartBooosterUI* chooser) {
  return lumen::events::EventListener(chooser, &StartBooosterUI::onSelectClick);
}
}  // namespace

StartBooosterUI::StartBooosterUI(Tiles tiles, std::shared_ptr<dataSourcesObjs::StartBoosterDataSource> startBoosters,
                                 UpdateVisible updateVisible, windows::dialogManager::DialogManager* dialogManager,
                                 foundation::events::IEventDispatcher* ed)
    : _tiles(std::move(tiles)),
      _startBoosters(std::move(startBoosters)),
      _updateVisible(std::move(updateVisible)),
      _dialogManager(dialogManager),
      _ed(ed) {
  auto* repository = domain::M3Repository::getInstance();
  if (repository) {
    // Must come before the copy in the next line, since has() and asMap() are later called on the
    // copy and expect a map.
    if (!repository->selectedStartBoosters.isMap()) repository->selectedStartBoosters = foundation::Value::map();
    _sectedBoosters = repository->selectedStartBoosters;
  } else {
    // Without a repository the choice lives in this chooser alone and ends with it.
    _sectedBoosters = foundation::Value::map();
  }
  std::shared_ptr<AtlasArray> atlases;
  try {
    atlases = AtlasManager::getInstance()->getAtlases(DIALOGS_ATLAS);
  } catch (const std::exception& error) {
    // The tiles still choose; they only lack their icons.
    Cc::error(std::string("StartBooosterUI: ") + error.what());
  }
  const auto& names = booster::BoosterController::START_BOOSTERS_LIST();
  // Tile i shows name i. With five names and three tiles, names 0 to 2 get tiles, and the loop
  // after this one drops names 3 and 4 from the chosen set.
  for (std::size_t i = 0; i < names.size() && i < _tiles.size(); ++i) {
    StartBoosterTile* tile = _tiles[i].get();
    if (!tile) continue;
    // Stays null when there is no data source or it lacks the name; updateData() then shows the
    // tile as disabled.
    std::shared_ptr<game::stonesComponents::StartBoosterData> data;
    if (_startBoosters) {
      auto found = _startBoosters->startBoosters.find(names[i]);
      if (found != _startBoosters->startBoosters.end()) data = found->second;
    }
    tile->updateData(names[i], _sectedBoosters.has(names[i]), data.get(), atlases);
    tile->addEventListener(constructor::elements::UIElement::TRIGGERED, clickListener(this));
    // The tile may have turned down a stored choice, for instance because its count is now 0. This
    // call then erases the name from the set, so the set matches what the row shows.
    updateSelectList(tile);
  }
  // Names the row has no tile for cannot be shown as chosen.
  for (std::size_t i = _tiles.size(); i < names.size(); ++i) _sectedBoosters.asMap().erase(names[i]);
  if (_ed) _ed->addEventListener(BILLING_SERVER, foundation::events::EventListener(this, &StartBooosterUI::successBuyHandler));
}

StartBooosterUI::~StartBooosterUI() { dispose(); }

void StartBooosterUI::dispose() {
  // The destructor calls this too, so after an explicit dispose() the second run must do nothing.
  if (_disposed) return;
  _disposed = true;
  if (_ed) _ed->removeEventListener(BILLING_SERVER, foundation::events::EventListener(this, &StartBooosterUI::successBuyHandler));
  listenBuy(false);
  for (const auto& tile : _tiles)
    if (tile) tile->removeEventListener(constructor::elements::UIElement::TRIGGERED, clickListener(this));
  _target = nullptr;
}

void StartBooosterUI::listenBuy(bool on) {
  // The flag allows one registration at a time: repeated clicks on empty tiles add no second
  // listener, and switching off when not listening does nothing.
  if (!_ed || on == _listeningBuy) return;
  _listeningBuy = on;
  const foundation::events::EventListener listener(this, &StartBooosterUI::boosterDialogSuccesBuyHandler);
  if (on)
    _ed->addEventListener(domain::UIEvent::BOOSTER_DIALOG_SUCCES_BUY, listener);
  else
    _ed->removeEventListener(domain::UIEvent::BOOSTER_DIALOG_SUCCES_BUY, listener);
}

void StartBooosterUI::update() {
  for (const auto& tile : _tiles)
    if (tile) tile->updateView();
}

void StartBooosterUI::onSelectClick(lumen::events::Event* event) {
  if (_disposed || !event) return;
  auto* tile = dynamic_cast<StartBoosterTile*>(event->currentTarget());
  if (!tile) tile = dynamic_cast<StartBoosterTile*>(event->target());
  if (!tile) return;
  // Set before either branch: updateSelect() flips this tile, and the purchase handler compares
  // the bought name with it. A click on another empty tile while waiting therefore moves the wait
  // to that tile.
  _target = tile;
  if (tile->getCount() != 0) {
    updateSelect();
    return;
  }
  if (_dialogManager)
    _dialogManager->createWindow(windows::dialogManager::DialogList::BOOSTER_SHOP,
                                 std::make_shared<windows::dialogManager::dialogWindowParams::BoosterBuyWindowParams>(tile->booster()), true);
  listenBuy(true);
}

void StartBooosterUI::updateSelect() {
  if (!_target) return;
  // The tile flips first, because updateSelectList() reads its new state.
  _target->selectedChange();
  updateSelectList(_target);
  if (_updateVisible) _updateVisible(_target);
}

// Copies the tile's state into the set and touches the set only when they differ: selected but not
// in the set adds the name, in the set but not selected erases it.
void StartBooosterUI::updateSelectList(StartBoosterTile* tile) {
  if (!tile || !_sectedBoosters.isMap()) return;
  const bool chosen = _sectedBoosters.has(tile->booster());
  if (tile->selected() && !chosen)
    _sectedBoosters.set(tile->booster(), true);
  else if (!tile->selected() && chosen)
    _sectedBoosters.asMap().erase(tile->booster());
}

bool StartBooosterUI::isAnyBoosterSelected() const {
  for (const auto& tile : _tiles)
    if (tile && tile->selected()) return true;
  return false;
}

StartBoosterTile* StartBooosterUI::getBoosterTile(const std::string& name) const {
  for (const auto& tile : _tiles)
    if (tile && tile->booster() == name) return tile.get();
  return nullptr;
}

// Refreshes the counts and badges of the whole row; no tile's choice changes here.
void StartBooosterUI::successBuyHandler(foundation::events::Event&) { update(); }

void StartBooosterUI::boosterDialogSuccesBuyHandler(foundation::events::Event& event) {
  if (!_target) return;
  const auto* bought = dynamic_cast<const domain::UIEvent*>(&event);
  // A purchase of some other booster leaves the listener on, so the wait goes on.
  if (!bought || !bought->data.isString() || bought->data.asString() != _target->booster()) return;
  listenBuy(false);
  // updateSelect() flips, so calling it on a tile already chosen would undo the choice.
  if (!_target->selected()) updateSelect();
  _target = nullptr;
}

}  // namespace vantrel::ui::field::lumenImp::items
