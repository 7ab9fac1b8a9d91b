#include "vantrel/tutorial/TutorialActionItem.h"

#include "inject/Injector.h"
#include "inject/reflection/ClassRegistry.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/tutorial/actionUtils/TutorialActionUtil.h"

namespace vantrel::tutorial {

TutorialActionItem::TutorialActionItem(std::shared_ptr<domain::tutorial::TutorialActionsData> actionsData,
                                       steps::TutorialActionStepsBase* constructor, inject::Injector* injector)
    : _ingector(injector), _actionsData(std::move(actionsData)), _constructor(constructor) {}

TutorialActionItem::~TutorialActionItem() = default;

TutorialActionItem& TutorialActionItem::addUtil(Util util, bool initNow) {
  _utils.push_back(util);
  if (initNow) init(util);
  return *this;
}

void TutorialActionItem::intitUtils() {
  // A utility may append others while it is initialised (initialised at
  // once, by addUtil): only the ones the item was made with are taken here.
  const std::size_t count = _utils.size();
  for (std::size_t i = 0; i < count; ++i) init(Util(_utils[i]));
}

void TutorialActionItem::init(const Util& util) {
  util->actionsData(_actionsData);
  util->constructor(_constructor);
  util->constainer(this);
  // Utilities without injection points of their own are not registered.
  if (_ingector && inject::reflection::ClassRegistry::instance().classOf(*util)) _ingector->injectInto(util);
}

void TutorialActionItem::apply(const std::function<void()>& callback) {
  // A copy: a utility may end the action (and so this item's run) at once.
  const auto utils = _utils;
  for (const auto& util : utils) {
    util->executeInternal(callback);
  }
}

void TutorialActionItem::resize() {
  for (const auto& util : _utils) util->resize();
}

void TutorialActionItem::dispose() {
  for (const auto& util : _utils) util->dispose();
  _disposed = true;
}

}  // namespace vantrel::tutorial
