/*
 * Builds a small template and shows one icon with its count in it. setContent stores both values,
 * picks the text format from the icon or the given type, then goes through the virtual updateText
 * and updateIcon, so a subclass can change either step. A missing template, field or texture
 * leaves that part empty and does not stop the caller.
 */
#include "vantrel/windows/dialogItems/ItemCount.h"

#include <cstdio>
#include <exception>

#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/Reward.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/ui/AtlasArray.h"

namespace vantrel::windows::dialogItems {

// Joins string literals into one JSON entry that ties a member to a template child by name, so the
// arguments must be literals.
#define COUNT_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

INJECT_CLASS(ItemCount, "com.tramlo.vantrel.windows.dialogItems.ItemCount",
             "com.tramlo.vantrel.ui.constructor.UIConstructor",
             R"({"vars":[)" COUNT_IG("_tfCount", "tfCount", "lumen.text.TextField")
             "," COUNT_IG("_iconContainer", "ContainerImage", "lumen.display.DisplayObjectContainer") "]}")
    .ctor<>()
    .field("_tfCount", &ItemCount::_tfCount)
    .field("_iconContainer", &ItemCount::_iconContainer);

INJECT_CLASS(ItemCountWithBack, "com.tramlo.vantrel.windows.dialogItems.ItemCountWithBack",
             "com.tramlo.vantrel.windows.dialogItems.ItemCount", nullptr)
    .ctor<>();

#undef COUNT_IG

using loader::CoreLoaderBase;

// During this constructor getTemplateName answers for ItemCount itself, even inside a subclass
// object; that is why subclasses use Deferred.
ItemCount::ItemCount() { build(CoreLoaderBase::DIALOGS_ATLAS); }

ItemCount::~ItemCount() = default;

void ItemCount::build(const std::string& atlases) {
  // Templates are data: a count without its template shows nothing but
  // never stops the dialog that lists it.
  try {
    // If this throws, the build is skipped and _built stays false.
    setAtlases(atlases);
    _built = buildOrUpdateUI(getTemplateData(CoreLoaderBase::DIALOGS, getTemplateName()));
  } catch (const std::exception& e) {
    Cc::errorch("UI", "Count item " + getTemplateName() + " not built: " + e.what());
  }
}

// A named type wins over the icon; empty and AUTO both fall through to the icon's own kind.
std::string ItemCount::displayKind(const std::string& iconName, const std::string& type) {
  if (!type.empty() && type != AUTO) return type;
  if (iconName == domain::Reward::TH_UNLIM_LIFE) return LIFE;
  if (iconName == domain::Reward::TH_COINS) return DEFAULT;
  return BOOSTER;
}

// A count of 65 gives "x65" as BOOSTER, "1:05" as LIFE and "65" otherwise. Negative durations show
// as "0:00".
std::string ItemCount::countText(int count, const std::string& kind) {
  if (kind == BOOSTER) return "x" + std::to_string(count);
  if (kind == LIFE) {
    const int minutes = count < 0 ? 0 : count;
    char text[24];
    std::snprintf(text, sizeof text, "%d:%02d", minutes / 60, minutes % 60);
    return text;
  }
  return std::to_string(count);
}

void ItemCount::setContent(int count, const std::string& iconName, const std::string& type) {
  _count = count;
  _iconName = iconName;
  updateText(countText(count, displayKind(iconName, type)));
  updateIcon(iconName);
}

void ItemCount::updateText(const std::string& text) {
  if (_tfCount) _tfCount->text(text);
}

// The old icon goes even when the new texture is null, so a stale picture never stays beside a new
// count.
void ItemCount::placeIcon(const std::shared_ptr<lumen::textures::LumenTexture>& texture) {
  if (_icon) {
    _icon->removeFromParent(true);
    _icon.reset();
  }
  if (!texture || !_iconContainer) return;
  _icon = std::make_shared<lumen::display::Image>(texture);
  _icon->alignPivot();
  _iconContainer->addChild(_icon);
}

void ItemCount::updateIcon(const std::string& iconName) {
  auto texture = _atlases ? _atlases->getTexture(iconName, true) : nullptr;
  if (!texture) Cc::errorch("UI", ICON_NOT_FOUND + iconName);
  // A null texture is passed on too, as that is what clears the previous icon.
  placeIcon(texture);
}

ItemCountWithBack::ItemCountWithBack() : ItemCount(Deferred{}) { build(CoreLoaderBase::DIALOGS_ATLAS); }

}  // namespace vantrel::windows::dialogItems
