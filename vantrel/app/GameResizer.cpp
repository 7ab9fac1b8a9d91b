/*
 * Turns a width and height, from the stage or from a typed command, into the repository's size,
 * orientation and scales, then tells listeners. Both routes meet in resizeInternal, which fills
 * the repository before the events go out. The allowAutoResize flag separates them: while a
 * command's imitated screen is in force, stage changes are announced but do not alter the stored
 * size.
 */
#include "vantrel/app/GameResizer.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "display/core/Lumen.h"
#include "display/display/Stage.h"
#include "foundation/Cc.h"
#include "foundation/events/Event.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/app/Repository.h"

namespace vantrel::app {

namespace {

// Gives 0 unless the whole text is a number, so "750px" and an empty part both fail the minimum
// size test in resizeCommand.
int readPart(const std::string& text) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  return (end == text.c_str() || *end != '\0') ? 0 : static_cast<int>(value);
}

}  // namespace

GameResizer::GameResizer()
    : _devices{{"iphone4", {640, 960, true}},       {"iphone4w", {960, 640, true}},
               {"iphone5", {640, 1136, true}},      {"iphone5w", {1136, 640, true}},
               {"iphone6", {750, 1334, true}},      {"iphone6w", {1334, 750, true}},
               {"ipadretina", {1536, 2048, true}},  {"ipadretinaw", {2048, 1536, true}},
               {"ipad", {768, 1024, true}},         {"ipadw", {1024, 768, true}},
               {"samsungS6", {1440, 2560, true}},   {"samsungS6w", {2560, 1440, true}},
               {"androidhd", {720, 1280, true}},    {"androidhdw", {1280, 720, true}},
               {"androidfhd", {1080, 1920, true}},  {"androidfhdw", {1920, 1080, true}},
               {"social", {850, 640, false}},       {"auto", {0, 0, false}}} {}

void GameResizer::init(int swfWidth, int swfHeight) {
  _swfWidth = swfWidth;
  _swfHeight = swfHeight;
  Repository* repository = Repository::getInstance();
  const lumen::display::Stage* stage = repository ? repository->stage() : nullptr;
  // Without a stage the size is 0 by 0, which resizeInternal raises to 32 by 32.
  resize(stage ? stage->stageWidth : 0, stage ? stage->stageHeight : 0);
}

void GameResizer::resize(int width, int height) {
  if (allowAutoResize)
    resizeInternal(width, height);
  else
    dispatchFinishEvents();
}

void GameResizer::resizeInternal(int width, int height) {
  if (width < LUMEN_MIN_SIZE) width = LUMEN_MIN_SIZE;
  if (height < LUMEN_MIN_SIZE) height = LUMEN_MIN_SIZE;
  Cc::logch("Resize", "Resize screen to " + std::to_string(width) + "x" + std::to_string(height));
  if (Repository* repository = Repository::getInstance()) {
    repository->stageWidth(width);
    repository->stageHeight(height);
    // A square screen counts as landscape.
    repository->isPortrait(width < height);
    // Panels follow the width and dialogs the height. With a design of 800 by 600, a stage of 1200
    // by 900 gives 1.5 for both. A design size of 0 gives scale 1 and avoids dividing by zero.
    repository->scalePanels(_swfWidth ? static_cast<float>(width) / static_cast<float>(_swfWidth) : 1.0f);
    repository->scaleDialog(_swfHeight ? static_cast<float>(height) / static_cast<float>(_swfHeight) : 1.0f);
  }
  dispatchFinishEvents();
}

void GameResizer::dispatchFinishEvents() {
  foundation::events::Event resized(GAME_RESIZE_EVENT);
  dispatchEvent(resized);
  foundation::events::Event finished(GAME_RESIZE_FINISH_EVENT);
  dispatchEvent(finished);
}

void GameResizer::resizeCommand(const std::string& resolution, float scale, bool isMobile) {
  allowAutoResize = false;
  Repository* repository = Repository::getInstance();
  int width = 0;
  int height = 0;
  auto preset = _devices.find(resolution);
  if (preset != _devices.end()) {
    width = preset->second.width;
    height = preset->second.height;
    // A preset decides this itself, over the caller's argument.
    isMobile = preset->second.isMobile;
    // The "auto" preset has no size: it takes the current stage and turns automatic resizing back
    // on.
    if (width == 0 || height == 0) {
      allowAutoResize = true;
      const lumen::display::Stage* stage = repository ? repository->stage() : nullptr;
      width = stage ? stage->stageWidth : 0;
      height = stage ? stage->stageHeight : 0;
    }
  } else {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
      const auto x = resolution.find('x', start);
      // Splits at each "x": "750x1334" gives two parts, while "750" gives one and "1x2x3" three,
      // and both of those are refused.
      parts.push_back(resolution.substr(start, x == std::string::npos ? std::string::npos : x - start));
      if (x == std::string::npos) break;
      start = x + 1;
    }
    if (parts.size() != 2) {
      Cc::warnch("Resize", "Wrong parameter: " + resolution);
      return;
    }
    width = readPart(parts[0]);
    height = readPart(parts[1]);
  }
  if (width <= 63 || height <= 63) {
    Cc::warnch("Resize", "Resulution is to low: minimus is 64x64");
    return;
  }
  // NaN compares false with everything, so it needs its own test to be refused.
  if (std::isnan(scale) || scale < 0.1f) {
    Cc::warnch("Resize", "Scale is to low, minimum is 0.1");
    return;
  }
  Cc::logch("Resize", "Resize to " + std::to_string(width) + "x" + std::to_string(height));
  if (repository) {
    repository->isMobile(isMobile);
    repository->stageWidth(width);
    repository->stageHeight(height);
  }
  ApplicationLayers* layers = ApplicationLayers::getInstance();
  if (layers) {
    layers->scaleX(scale);
    layers->scaleY(scale);
  }
  // Called directly because resize would, with the flag off, send the events without storing the
  // scales and the orientation.
  resizeInternal(width, height);
  if (lumen::core::Lumen::current) lumen::core::Lumen::current->updateScreenViewport(width, height);
  if (layers) layers->drawResizedBounds(isMobile, width, height, width, height);
}

}  // namespace vantrel::app
