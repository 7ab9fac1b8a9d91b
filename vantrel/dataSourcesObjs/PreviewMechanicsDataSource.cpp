/*
 * Keeps help screens in the order they were added and finds them by scanning from the front, so
 * the earlier of two matches wins. Asking for a help id changes nothing; the caller marks the
 * screen as watched in a separate call, and until then the same id comes back.
 */
#include "vantrel/dataSourcesObjs/PreviewMechanicsDataSource.h"

#include "vantrel/dataSourcesObjs/PreviewMechanicItemDataSource.h"
#include "vantrel/tutorial/HelpObject.h"

namespace vantrel::dataSourcesObjs {

PreviewMechanicsDataSource::PreviewMechanicsDataSource() = default;

PreviewMechanicsDataSource::~PreviewMechanicsDataSource() = default;

std::shared_ptr<PreviewMechanicItemDataSource> PreviewMechanicsDataSource::addItem(int camera, int mechanic,
                                                                                   int move) {
  auto item = std::make_shared<PreviewMechanicItemDataSource>(camera, mechanic, move);
  items.push_back(item);
  return item;
}

int PreviewMechanicsDataSource::getPreviewMechanicId(int currentCameraIndex, int currentMoveNumber) const {
  for (const auto& item : items) {
    if (item->camera == currentCameraIndex && item->move == currentMoveNumber && !item->wasShown)
      return item->mechanic;
  }
  return tutorial::HelpObject::NONE->id;
}

std::shared_ptr<PreviewMechanicItemDataSource> PreviewMechanicsDataSource::getPreviewMechanicItemByCamera(
    int cameraIndex) const {
  for (const auto& item : items) {
    if (item->camera == cameraIndex) return item;
  }
  return nullptr;
}

// With two unshown items at camera 0 and move 3, one call retires both, though
// getPreviewMechanicId had returned only the first one's mechanic.
void PreviewMechanicsDataSource::setMechanicAsWatched(int currentCameraIndex, int currentMoveNumber) {
  for (const auto& item : items) {
    if (item->camera == currentCameraIndex && item->move == currentMoveNumber) item->wasShown = true;
  }
}

}  // namespace vantrel::dataSourcesObjs
