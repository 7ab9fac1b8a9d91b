#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace foundation::events {
class Event;
class IEventDispatcher;
}  // namespace foundation::events
namespace lumen::events {
class Event;
}
namespace vantrel::dataSourcesObjs {
class StartBoosterDataSource;
}
namespace vantrel::windows::dialogManager {
class DialogManager;
}

namespace vantrel::ui::field::lumenImp::items {

class StartBoosterTile;

// The row of start booster tiles of a level dialog. The chosen set is the
// repository's map of start boosters itself, so a choice lasts from one
// dialog to the next and the level reads it when it starts; the chooser
// keeps that map equal to its tiles.
class StartBooosterUI : public foundation::Object {
 public:
  using Tiles = std::vector<std::shared_ptr<StartBoosterTile>>;
  using UpdateVisible = std::function<void(StartBoosterTile*)>;

  // The tiles show the start boosters in the controller's order; a tile
  // missing from the list (or none) is skipped.
  StartBooosterUI(Tiles tiles, std::shared_ptr<dataSourcesObjs::StartBoosterDataSource> startBoosters,
                  UpdateVisible updateVisible, windows::dialogManager::DialogManager* dialogManager,
                  foundation::events::IEventDispatcher* ed);
  ~StartBooosterUI() override;

  virtual void dispose();
  virtual void update();
  virtual void onSelectClick(lumen::events::Event* event);
  virtual void updateSelect();
  virtual void updateSelectList(StartBoosterTile* tile);
  virtual bool isAnyBoosterSelected() const;
  virtual StartBoosterTile* getBoosterTile(const std::string& name) const;
  virtual void successBuyHandler(foundation::events::Event& event);
  virtual void boosterDialogSuccesBuyHandler(foundation::events::Event& event);

  const Tiles& tiles() const { return _tiles; }
  StartBoosterTile* target() const { return _target; }
  bool waitingForPurchase() const { return _listeningBuy; }

 protected:
  void listenBuy(bool on);

  Tiles _tiles;
  foundation::Value _sectedBoosters;
  std::shared_ptr<dataSourcesObjs::StartBoosterDataSource> _startBoosters;
  UpdateVisible _updateVisible;
  windows::dialogManager::DialogManager* _dialogManager = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  StartBoosterTile* _target = nullptr;
  bool _listeningBuy = false;
  bool _disposed = false;
};

}  // namespace vantrel::ui::field::lumenImp::items
