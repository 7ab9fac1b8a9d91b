/*
 * Helpers for utilities that explain a panel: they create an arrow and a message aimed at a view,
 * convert rectangles between display objects, and turn raw view pointers into shared ones. The
 * arrow and message are made by class name through the reflection registry.
 */
#include "vantrel/tutorial/actionUtils/PanelLesson.h"

#include <algorithm>

#include "display/display/DisplayObject.h"
#include "foundation/Cc.h"
#include "foundation/Value.h"
#include "inject/reflection/ClassInfo.h"
#include "inject/reflection/ClassRegistry.h"
#include "vantrel/tutorial/TutorialActionItem.h"
#include "vantrel/tutorial/actionUtils/TutorialActionUtil.h"

namespace vantrel::tutorial::actionUtils::panelLesson {

namespace {
std::shared_ptr<TutorialActionUtil> aimed(const char* name, const std::shared_ptr<lumen::display::DisplayObject>& view) {
  auto& registry = inject::reflection::ClassRegistry::instance();
  // The name must match the one given to INJECT_CLASS; a mismatch shows up only at run time, as
  // the warning below.
  const auto* type = registry.resolve(std::string("com.tramlo.vantrel.tutorial.actionUtils.") + name);
  if (!type || !type->hasFactory()) {
    Cc::warnch("Tutorial", std::string("no ") + name + " to aim at the panel");
    return nullptr;
  }
  foundation::ValueArray args;
  // A null view is still passed, as an empty value, so that the argument count fits the
  // one-argument factory.
  if (type->factoryArity() == 1) args.push_back(view ? foundation::Value(view) : foundation::Value());
  return std::dynamic_pointer_cast<TutorialActionUtil>(inject::reflection::ClassRegistry::createInstance(type, args));
}
}  // namespace

void aimArrowAndMessage(TutorialActionItem* item, const std::shared_ptr<lumen::display::DisplayObject>& view) {
  if (!item) return;
  for (const char* name : {"ArrowUtil", "DialogUtil"})
    if (auto util = aimed(name, view)) item->addUtil(util, true);
}

foundation::geom::Rectangle mapped(lumen::display::DisplayObject& from, const foundation::geom::Rectangle& r,
                                   lumen::display::DisplayObject& to) {
  const auto a = to.globalToLocal(from.localToGlobal(foundation::geom::Point(r.x, r.y)));
  const auto b = to.globalToLocal(from.localToGlobal(foundation::geom::Point(r.right(), r.bottom())));
  // Sorting the corners keeps the size positive when the target space is mirrored: a = (30, 10)
  // and b = (10, 50) give (10, 10, 20, 40).
  const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.x, b.x) - x, std::max(a.y, b.y) - y};
}

std::shared_ptr<lumen::display::DisplayObject> shared(lumen::display::DisplayObject* view) {
  return view ? view->sharedFromThis<lumen::display::DisplayObject>() : nullptr;
}

}  // namespace vantrel::tutorial::actionUtils::panelLesson
