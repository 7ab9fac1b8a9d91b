/*
 * Makes construction fail: the default constructor throws an Error at once.
 */
#include "display/display/Color.h"

#include "foundation/errors/Error.h"

namespace lumen::display {

Color::Color() { throw foundation::errors::Error(""); }

}  // namespace lumen::display
