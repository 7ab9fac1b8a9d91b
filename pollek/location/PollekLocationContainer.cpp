/*
 * Scales the map so that it covers the whole stage, then gives the scroll controller its viewport
 * and content size in unscaled map units.
 */
#include "pollek/location/PollekLocationContainer.h"

#include <algorithm>

#include "pollek/location/PollekLocation.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/lumen/location/LocationUI.h"
#include "vantrel/ui/components/scroll/UIScrollController.h"

namespace pollek::location {

void PollekLocationContainer::resize() {
  if (!_location) return;
  auto* view = _location->location();
  const auto& records = view ? view->locations() : vantrel::lumen::location::Location::LocationList{};
  if (!records.empty() && records.front() && records.front()->isBonus()) {
    LocationContainer::resize();
    return;
  }
  const float w = _repository ? static_cast<float>(_repository->stageWidth()) : 0.f;
  const float h = _repository ? static_cast<float>(_repository->stageHeight()) : 0.f;
  const float lw = _location->getWidth();
  float lh = _location->getHeight();
  if (_repository && _repository->isPortrait()) {
    _location->y(-TOP_TRIM_SIZE);
    lh += TOP_EXTRA_HEIGHT - TOP_TRIM_SIZE + BOTTOM_EXTRA_HEIGHT;
  } else {
    _location->y(-TOP_EXTRA_HEIGHT);
    lh += BOTTOM_EXTRA_HEIGHT * 0.5f;
  }
  // A location or a stage without size cannot be fitted.
  if (w <= 0 || h <= 0 || lw <= 0 || lh <= 0) return;
  // The larger ratio leaves no uncovered strip. In portrait an 800 by 1000 location counts as 1168
  // high (1000 + 81 - 25 + 112); on a 400 by 1168 stage the ratios are 0.5 and 1, so the scale is
  // 1 and the viewport shows 400 of the 800 units across.
  const float scale = std::max(w / lw, h / lh);
  scaleX(scale);
  scaleY(scale);
  // Dividing by the scale turns stage pixels into map units, the units of the content size below.
  _scrollController->viewportSetTo(0, 0, w / scale, h / scale);
  _scrollController->updateContentSize(0, 0, lw * _zoom, lh * _zoom);
  updateLocationPortriatsVisibility();
}

}  // namespace pollek::location
