#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::dataSourcesObjs {

class PreviewMechanicItemDataSource;

// The help screens a level shows at given cameras and moves.
class PreviewMechanicsDataSource : public foundation::Object {
 public:
  using ItemList = std::vector<std::shared_ptr<PreviewMechanicItemDataSource>>;

  PreviewMechanicsDataSource();
  ~PreviewMechanicsDataSource() override;

  virtual std::shared_ptr<PreviewMechanicItemDataSource> addItem(int camera, int mechanic, int move);
  // The first unshown item at that camera and move; the no-help id otherwise.
  virtual int getPreviewMechanicId(int currentCameraIndex, int currentMoveNumber) const;
  // The first item of that camera, shown or not; null when there is none.
  virtual std::shared_ptr<PreviewMechanicItemDataSource> getPreviewMechanicItemByCamera(int cameraIndex) const;
  // Marks every item at that camera and move.
  virtual void setMechanicAsWatched(int currentCameraIndex, int currentMoveNumber);
  // The list itself.
  virtual ItemList& getAllItems() { return items; }

  ItemList items;
};

}  // namespace vantrel::dataSourcesObjs
