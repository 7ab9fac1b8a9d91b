#include "vantrel/tutorial/HelpObject.h"

#include <utility>

namespace vantrel::tutorial {

namespace {

const HelpObject kNone(0, HelpObject::SIZE_3, "None", "none");

}  // namespace

// An address constant: the pointer is set before any static initialiser runs.
const HelpObject* const HelpObject::NONE = &kNone;

HelpObject::HelpObject(int id, int fieldSize, std::string label, std::string gfxAnimation,
                       std::optional<std::string> commonAnimation)
    : id(id), fieldSize(fieldSize), label(std::move(label)), gfxAnimation(std::move(gfxAnimation)),
      gfxAramature("_" + this->gfxAnimation), commonAnimation(std::move(commonAnimation)),
      commonArmature(this->commonAnimation ? std::optional<std::string>("_" + *this->commonAnimation)
                                           : std::nullopt) {}

}  // namespace vantrel::tutorial
