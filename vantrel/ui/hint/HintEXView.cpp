#include "vantrel/ui/hint/HintEXView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "display/display/Image.h"
#include "display/display/Scale9Image.h"
#include "display/display/Stage.h"
#include "display/text/TextFieldAutoSize.h"
#include "display/textures/Scale9Textures.h"
#include "foundation/Cc.h"
#include "foundation/geom/Rectangle.h"
#include "vantrel/EmbedManager.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/app/Repository.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/ui/AtlasArray.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "vantrel/ui/constructor/elements/UITextField.h"

namespace vantrel::ui::hint {

namespace {
// The texture of the board screen's atlases; the placeholder (logged) when
// the atlas or the texture is missing, so a hint never breaks its screen.
std::shared_ptr<lumen::textures::LumenTexture> uiTexture(const std::string& name, bool& missing) {
  auto library = loader::AssetManager::getByName(loader::CoreLoaderBase::UI_ATLAS);
  std::shared_ptr<AtlasArray> atlases = library ? library->getAtlas() : nullptr;
  std::shared_ptr<lumen::textures::LumenTexture> texture = atlases ? atlases->getTexture(name, true) : nullptr;
  missing = !texture;
  if (missing) {
    Cc::errorch("UI", "No texture " + name + " in gui atlas");
    texture = EmbedManager::getMissingTexture();
  }
  return texture;
}
}  // namespace

HintEXView::HintEXView(int maxWidth) : _maxWidth(maxWidth) {
  name(NAME);
  touchable = false;
  // Built here, so a subclass's own images replace these after construction.
  imgBack = createBackgroundImage();
  imgArrow = createArrow();
  txtMessage = std::make_shared<constructor::elements::UITextField>(
      std::max(maxWidth, MIN_TEXT_WIDTH), 100, "", BitmapFontsManager::getInstance()->defaultFont(), 14.f, 1607594,
      false);
  txtMessage->vAlign("center");
  txtMessage->hAlign("center");
  txtMessage->autoSize(lumen::text::TextFieldAutoSize::VERTICAL);
  addChild(imgBack);
  addChild(imgArrow);
  addChild(txtMessage);
}

HintEXView::~HintEXView() = default;

std::shared_ptr<lumen::display::DisplayObject> HintEXView::createBackgroundImage() {
  bool missing = false;
  auto texture = uiTexture(BACKGROUND_TEXTURE, missing);
  // The placeholder has no room for the grid: it shows plain.
  if (missing) return std::make_shared<lumen::display::Image>(texture);
  auto grid = std::make_shared<foundation::geom::Rectangle>(10, 10, 9, 14);
  return std::make_shared<lumen::display::Scale9Image>(std::make_shared<lumen::textures::Scale9Textures>(texture, grid),
                                                       1.0f);
}

std::shared_ptr<lumen::display::DisplayObject> HintEXView::createArrow() {
  bool missing = false;
  return std::make_shared<lumen::display::Image>(uiTexture(ARROW_TEXTURE, missing));
}

void HintEXView::addToStage(foundation::geom::Point& globalPoint) {
  if (globalPoint.y < 0) globalPoint.y = 10;
  _globalPoint = globalPoint;
  updatePosition();
  app::ApplicationLayers* layers = app::ApplicationLayers::getInstance();
  if (layers && layers->hintsLayer) {
    layers->hintsLayer->addChild(sharedFromThis<HintEXView>());
  } else if (lumen::display::Stage* stage = lumen::display::Stage::globalStage) {
    // Screens shown without the application's layers (tools, demos).
    stage->addChild(sharedFromThis<HintEXView>());
  }
}

void HintEXView::removeFromStage() {
  if (!parent()) return;
  removeFromParent();
  dispose();
}

void HintEXView::text(const std::optional<std::string>& value) {
  const std::string next = value.value_or(std::string());
  if (next == _text) return;
  _text = next;
  txtMessage->text(_text);
  if (_globalPoint) updatePosition();
}

void HintEXView::updatePosition() {
  if (!_globalPoint) return;
  const foundation::geom::Point p = *_globalPoint;
  // Measured at the full width, so that a longer text set later wraps as wide
  // as allowed and not at the width of the text before it.
  txtMessage->width(static_cast<float>(std::max(_maxWidth, MIN_TEXT_WIDTH)));
  const float textWidth = std::min(txtMessage->width(), txtMessage->textBounds().width);
  txtMessage->width(textWidth);
  const float backWidth = textWidth + 2 * PADDING_X_TEXT;
  const float backHeight = txtMessage->height() + 2 * PADDING_Y_TEXT;
  imgBack->width(backWidth);
  imgBack->height(backHeight);
  const float backX = p.x - std::trunc(backWidth * 0.5f);
  float x = backX, y = 0;
  if (p.y > backHeight + ARROW_PIVOT) {
    imgArrow->rotation(0);
    imgArrow->x(p.x - 10);
    imgArrow->y(p.y - 10);
    y = imgArrow->y() - backHeight + 5;
  } else {
    // Below the point: the turned arrow covers the same box, pointing up.
    imgArrow->rotation(0);
    const float arrowWidth = imgArrow->width(), arrowHeight = imgArrow->height();
    imgArrow->rotation(static_cast<float>(std::numbers::pi));
    imgArrow->x(p.x + arrowWidth - 10);
    imgArrow->y(p.y + arrowHeight - 10);
    y = imgArrow->y() - 5;
  }
  const float stageWidth = static_cast<float>(app::Repository::getInstance()->stageWidth());
  if (x + backWidth >= stageWidth - EDGE_MARGIN) x = stageWidth - backWidth - EDGE_MARGIN;
  if (x < 0) x = EDGE_MARGIN;
  imgBack->x(x);
  imgBack->y(y);
  txtMessage->x(x + PADDING_X_TEXT);
  txtMessage->y(y + PADDING_Y_TEXT);
}

void HintEXView::dispose() { Sprite::dispose(); }

}  // namespace vantrel::ui::hint
