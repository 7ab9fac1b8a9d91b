#pragma once
#include <memory>
#include <string>

#include "vantrel/ui/constructor/elements/UIButton.h"

namespace lumen::display {
class DisplayObjectContainer;
class Image;
}  // namespace lumen::display
namespace vantrel::game::stonesComponents {
class StartBoosterData;
}
namespace vantrel::domain {
class Reward;
}
namespace vantrel::ui {
class AtlasArray;
}

namespace vantrel::ui::field::lumenImp::items {

// One start booster of a level dialog: its icon, the player's count, an add
// badge when the player has none and a mark while it is chosen. Also shows
// a reward (icon and count) for dialogs that reuse the tile as a picture.
class StartBoosterTile : public constructor::elements::UIButton {
 public:
  INJECT_DECLARE();
  StartBoosterTile();
  ~StartBoosterTile() override;

  virtual void updateData(const std::string& booster, bool selected, const game::stonesComponents::StartBoosterData* data,
                          const std::shared_ptr<AtlasArray>& atlases);
  virtual void updateAsInviteReward(std::shared_ptr<domain::Reward> reward, const std::shared_ptr<AtlasArray>& atlases);
  virtual void selectedChange();
  virtual void updateView();
  virtual const std::string& booster() const { return _booster; }
  virtual bool isEnabled() const { return _enabled; }
  virtual bool selected() const { return _selected; }
  virtual lumen::display::DisplayObject* icon() const;
  virtual std::string getCountString() const;
  virtual int getCount() const;

  void onUIInitialized() override {}
  void refreshState() override;

  // Bound from the tile's template.
  std::shared_ptr<lumen::display::DisplayObjectContainer> _containerImage;
  std::shared_ptr<lumen::display::DisplayObject> _boosterSelectedBg;
  std::shared_ptr<lumen::display::DisplayObject> _boosterCountBg;
  std::shared_ptr<lumen::display::DisplayObject> _boosterAddBg;
  std::shared_ptr<lumen::text::TextField> _tfCount;

 protected:
  // Puts a centred image of the texture into the icon container in place of
  // the old icon; none leaves the tile without an icon.
  void setIcon(const std::shared_ptr<AtlasArray>& atlases, const std::string& texture, bool allowNull);

  std::shared_ptr<lumen::display::Image> _icon;
  std::string _booster;
  bool _enabled = false;
  bool _selected = false;
  std::shared_ptr<domain::Reward> _reward;
};

}  // namespace vantrel::ui::field::lumenImp::items
