#pragma once
#include <memory>

namespace lumen::animation {

class Juggler;

// Expires when the juggler is destroyed. For an object that keeps the
// juggler it joined past the display list it played in (a pooled clip):
// it leaves the juggler only while this lasts.
std::weak_ptr<const void> jugglerLifetime(const Juggler* juggler);

}  // namespace lumen::animation
