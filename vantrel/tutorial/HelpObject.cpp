#include "vantrel/tutorial/HelpObject.h"

#include <map>
#include <utility>

namespace vantrel::tutorial {

namespace {

const HelpObject kNone(0, HelpObject::SIZE_3, "None", "none");

std::map<int, std::shared_ptr<const HelpObject>>& catalogue() {
  static std::map<int, std::shared_ptr<const HelpObject>> items;
  return items;
}

}  // namespace

// An address constant: the pointer is set before any static initialiser runs.
const HelpObject* const HelpObject::NONE = &kNone;

HelpObject::HelpObject(int id, int fieldSize, std::string label, std::string gfxAnimation,
                       std::optional<std::string> commonAnimation)
    : id(id), fieldSize(fieldSize), label(std::move(label)), gfxAnimation(std::move(gfxAnimation)),
      gfxAramature("_" + this->gfxAnimation), commonAnimation(std::move(commonAnimation)),
      commonArmature(this->commonAnimation ? std::optional<std::string>("_" + *this->commonAnimation)
                                           : std::nullopt) {}

const HelpObject* HelpObject::getStartingHelpObjectById(int id) {
  auto found = catalogue().find(id);
  return found == catalogue().end() ? NONE : found->second.get();
}

void HelpObject::addStartingHelpObject(std::shared_ptr<const HelpObject> item) {
  if (!item) {
    clearStartingHelpObjects();
    return;
  }
  catalogue()[item->id] = std::move(item);
}

void HelpObject::clearStartingHelpObjects() { catalogue().clear(); }

}  // namespace vantrel::tutorial
