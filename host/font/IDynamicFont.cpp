/*
 * Holds the listener list shared by all dynamic fonts, and the RGBA expansion of a font's
 * coverage. Empty listeners are ignored on adding, and notification passes the rebuilt font to
 * each one.
 */
#include "host/font/IDynamicFont.h"

#include <algorithm>

namespace host::font {

namespace {
std::vector<IDynamicFont::RebuiltListener>& listeners() {
  // Built on first use, so registering works even during static initialisation.
  static std::vector<IDynamicFont::RebuiltListener> list;
  return list;
}
}  // namespace

void IDynamicFont::copyRgbaPixels(std::vector<std::uint8_t>& out) const {
  const auto& alpha = alphaPixels();
  out.resize(alpha.size() * 4);
  for (std::size_t i = 0; i < alpha.size(); ++i) {
    // Coverage 128 becomes 255, 255, 255, 128: the colour is not premultiplied.
    out[4 * i] = out[4 * i + 1] = out[4 * i + 2] = 255;
    out[4 * i + 3] = alpha[i];
  }
}

void IDynamicFont::addRebuiltListener(const RebuiltListener& listener) {
  auto& list = listeners();
  if (listener && std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
}

void IDynamicFont::removeRebuiltListener(const RebuiltListener& listener) {
  auto& list = listeners();
  list.erase(std::remove(list.begin(), list.end(), listener), list.end());
}

std::size_t IDynamicFont::rebuiltListenerCount() { return listeners().size(); }

void IDynamicFont::notifyRebuilt() {
  // A copy: listeners may change the list while they run. One removed
  // meanwhile is not called any more.
  const auto snapshot = listeners();
  // Listeners added during this loop are not in the copy and first hear the next rebuild.
  for (const auto& l : snapshot) {
    const auto& now = listeners();
    if (std::find(now.begin(), now.end(), l) != now.end()) l(*this);
  }
}

}  // namespace host::font
