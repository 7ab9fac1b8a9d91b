/*
 * Makes the VAlign constructor throw, so no instance can exist.
 */
#include "display/text/VAlign.h"

#include "display/errors/AbstractClassError.h"

namespace lumen::text {

VAlign::VAlign() { throw errors::AbstractClassError(); }

}  // namespace lumen::text
