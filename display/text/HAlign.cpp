/*
 * Defines the constructor that always throws, so no HAlign object can exist.
 */
#include "display/text/HAlign.h"

#include "display/errors/AbstractClassError.h"

namespace lumen::text {

HAlign::HAlign() { throw errors::AbstractClassError(); }

}  // namespace lumen::text
