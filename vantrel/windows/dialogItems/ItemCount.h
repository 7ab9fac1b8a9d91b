#pragma once
#include <memory>
#include <string>

#include "vantrel/ui/constructor/UIConstructor.h"
#include "vantrel/windows/dialogItems/IItemCount.h"

namespace lumen::display {
class Image;
class DisplayObjectContainer;
}  // namespace lumen::display
namespace lumen::text {
class TextField;
}

namespace vantrel::windows::dialogItems {

// One icon with a number under it, built from a small template of the
// dialogs' library. The kind of number (boosters "x3", lives a duration,
// coins plain) follows the icon unless the caller names it.
class ItemCount : public ui::constructor::UIConstructor, public IItemCount {
 public:
  INJECT_DECLARE();
  static constexpr const char* TEMPLATE_NAME = "SaleItem.json";
  static constexpr const char* AUTO = "AUTO";
  static constexpr const char* LIFE = "LIFE";
  static constexpr const char* DEFAULT = "DEFAULT";
  static constexpr const char* BOOSTER = "BOOSTER";
  static constexpr const char* ICON_NOT_FOUND = "Reward icon not found name = ";

  // Builds itself from getTemplateName(); a template or atlas that cannot be
  // had leaves an empty count, logged on "UI".
  ItemCount();
  ~ItemCount() override;

  virtual std::string getTemplateName() const { return TEMPLATE_NAME; }
  // An empty type counts as AUTO.
  virtual void setContent(int count, const std::string& iconName, const std::string& type = "");
  virtual void updateText(const std::string& text);
  virtual void updateIcon(const std::string& iconName);
  const std::string& iconName() const override { return _iconName; }
  int count() const override { return _count; }

  // The display kind a count of that icon gets for the asked type.
  static std::string displayKind(const std::string& iconName, const std::string& type);
  // The texture of a reward's icon in the dialogs' atlas.
  static std::string rewardIcon(const std::string& rewardName) { return "reward_" + rewardName; }
  // The count as the kind shows it; a life duration is in minutes ("1:05").
  static std::string countText(int count, const std::string& kind);

  lumen::display::Image* icon() const { return _icon.get(); }
  // Whether the template was built.
  bool built() const { return _built; }

  std::shared_ptr<lumen::text::TextField> _tfCount;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _iconContainer;

 protected:
  // For subclasses with a template of their own: they call build() in their
  // own constructor, when getTemplateName() answers theirs.
  struct Deferred {};
  explicit ItemCount(Deferred) {}
  void build(const std::string& atlases);
  // Replaces the icon by an image of the texture, pivot centred; none
  // leaves the container empty.
  void placeIcon(const std::shared_ptr<lumen::textures::LumenTexture>& texture);

  std::shared_ptr<lumen::display::Image> _icon;
  int _count = 0;
  std::string _iconName;
  bool _built = false;
};

// The same count on a background.
class ItemCountWithBack : public ItemCount {
 public:
  INJECT_DECLARE();
  static constexpr const char* TEMPLATE_NAME = "SaleItemBack.json";
  ItemCountWithBack();
  std::string getTemplateName() const override { return TEMPLATE_NAME; }
};

}  // namespace vantrel::windows::dialogItems
