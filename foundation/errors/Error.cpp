#include "foundation/errors/Error.h"

namespace foundation::errors {

// The text is made from the stored member, which is declared before _text and so already
// initialised; the parameter has been moved from.
Error::Error(Value message_, Value /*id*/) : message(std::move(message_)), _text(message.toString()) {}

Error::~Error() = default;

}  // namespace foundation::errors
