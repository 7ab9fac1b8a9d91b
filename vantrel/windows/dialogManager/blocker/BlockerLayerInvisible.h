#pragma once
#include "vantrel/windows/dialogManager/blocker/BlockerLayerBase.h"

namespace vantrel::windows::dialogManager::blocker {

// Catches every touch over the stage and shows nothing.
class BlockerLayerInvisible : public BlockerLayerBase {
 public:
  explicit BlockerLayerInvisible(BlockerManager* manager) : BlockerLayerBase(manager) {}
  std::shared_ptr<lumen::display::DisplayObject> createBack() override;
};

}  // namespace vantrel::windows::dialogManager::blocker
