/*
 * Gives collected text fields their draw indices when a batch ends; instance() answers with the
 * most recently built object until that one is destroyed.
 */
#include "display/core/RenderSupport.h"

#include "display/display/DisplayObject.h"
#include "display/display/Stage.h"

namespace lumen::core {

namespace {
RenderSupport* gInstance = nullptr;
}

RenderSupport::RenderSupport() {
  mTextFields.reserve(64);
  gInstance = this;
}

RenderSupport::~RenderSupport() {
  if (gInstance == this) gInstance = nullptr;
}

RenderSupport* RenderSupport::instance() { return gInstance; }

void RenderSupport::endTextBatch() {
  isTextBatch = false;
  // With CURRENT_Z at 7 the fields get 8, 9 and so on, in the order collected.
  for (display::DisplayObject* field : mTextFields) field->drawIndex(++display::Stage::CURRENT_Z);
  mTextFields.clear();
}

}  // namespace lumen::core
