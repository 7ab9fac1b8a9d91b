/*
 * Draws the preloader's progress as a stretched fill inside a frame with a percentage label. The
 * constructor registers the font, builds the parts and calls updateProgress, which later calls
 * repeat to resize the fill and rewrite the label. Missing art or fonts are logged and replaced,
 * so that loading can still be shown.
 */
#include "pollek/preloader/PollekLumenProgressBar.h"

#include <cmath>
#include <exception>
#include <string>

#include "display/display/Scale9Image.h"
#include "display/text/TextField.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/Scale9Textures.h"
#include "foundation/Cc.h"
#include "pollek/PollekPreloaderEmbedManager.h"
#include "vantrel/EmbedManager.h"
#include "display/utils/LumenAssetBuilder.h"

namespace pollek::preloader {

namespace {

// One counter for the whole run, shared by all bars.
int& builds() {
  static int n = 0;
  return n;
}

// A picture that is missing or too small for its grid gets the placeholder
// stretched whole: the bar must show without its art.
std::shared_ptr<lumen::display::Scale9Image> nineSlice(const char* path, foundation::geom::Rectangle grid) {
  auto texture = vantrel::EmbedManager::getTexture(path);
  if (!texture) {
    Cc::errorch("Preloader", "No built-in texture ", path);
    texture = vantrel::EmbedManager::getMissingTexture();
  }
  std::shared_ptr<lumen::textures::Scale9Textures> slices;
  try {
    // Throws when the grid does not fit the picture, which leads to the fallback below.
    slices = std::make_shared<lumen::textures::Scale9Textures>(
        texture, std::make_shared<foundation::geom::Rectangle>(grid));
  } catch (const std::exception& e) {
    Cc::errorch("Preloader", "Texture ", path, " does not fit its grid: ", e.what());
    const auto frame = lumen::textures::Scale9Textures::frameOf(*texture);
    // A grid as large as the frame leaves no fixed borders, so the whole picture stretches.
    slices = std::make_shared<lumen::textures::Scale9Textures>(
        texture, std::make_shared<foundation::geom::Rectangle>(0, 0, frame.width, frame.height));
  }
  return std::make_shared<lumen::display::Scale9Image>(slices);
}

}  // namespace

int PollekLumenProgressBar::fontBuilds() { return builds(); }

PollekLumenProgressBar::PollekLumenProgressBar() {
  // Must come before createText, which chooses its font by what is registered at that moment.
  checkFont();
  // The grid marks the stretching part: the first 12 columns keep their width while the next 44
  // are stretched.
  _frame = nineSlice(PollekPreloaderEmbedManager::PROGRESS_BAR_BACK, {12, 0, 44, 14});
  _frame->y(-4);
  _frame->width(619);
  addChild(_frame);
  _bar = nineSlice(PollekPreloaderEmbedManager::PROGRESS_BAR_BAR, {10, 0, 41, 10});
  // An inset of 2 centres the full fill in the frame: 2 + 615 + 2 is 619.
  _bar->x(2);
  _bar->y(-2);
  addChild(_bar);
  _label = createText(619, -24, 160, 40, 0xFFFFFF);
  addChild(_label);
  updateProgress();
}

void PollekLumenProgressBar::checkFont() {
  // Registration outlives the bar, so a second bar finds the font here and builds nothing.
  if (lumen::text::TextField::getBitmapFont(FONT_NAME)) return;
  auto texture = vantrel::EmbedManager::getTexture(PollekPreloaderEmbedManager::PROGRESS_BAR_FONT_ATLAS);
  const std::string description = vantrel::EmbedManager::getText(PollekPreloaderEmbedManager::PROGRESS_BAR_FONT_CONFIG);
  if (!texture || description.empty()) {
    Cc::errorch("Preloader", "No built-in font ", FONT_NAME);
    // Leaves the font unregistered, which createText notices.
    return;
  }
  try {
    auto font = vantrel::utils::LumenAssetBuilder::buildBitmapFont(texture, description);
    if (!font) return;
    lumen::text::TextField::registerBitmapFont(font, FONT_NAME);
    ++builds();
  } catch (const std::exception& e) {
    Cc::errorch("Preloader", "Font ", FONT_NAME, " refused: ", e.what());
  }
}

std::shared_ptr<lumen::text::TextField> PollekLumenProgressBar::createText(float x, float y, float width,
                                                                           float height, std::uint32_t color) {
  // Without the built-in font the display list's own small font keeps the
  // percentage readable.
  const char* font = lumen::text::TextField::getBitmapFont(FONT_NAME) ? FONT_NAME : "mini";
  auto text = std::make_shared<lumen::text::TextField>(static_cast<int>(width), static_cast<int>(height), "0", font,
                                                       32, color, true);
  text->x(x);
  text->y(y);
  // With the pivot at the right, x is the label's right edge, so 619 lines it up with the frame's
  // end and longer text grows leftwards.
  text->alignPivot("right", "center");
  text->hAlign("right");
  return text;
}

void PollekLumenProgressBar::updateProgress() {
  if (!_bar || !_label) return;
  _bar->width(static_cast<float>(_progress * BAR_WIDTH));
  // Rounded down, so 0.999 still reads "99%" and "100%" appears only at full progress.
  _label->text(std::to_string(static_cast<int>(std::floor(_progress * 100))) + "%");
}

}  // namespace pollek::preloader
