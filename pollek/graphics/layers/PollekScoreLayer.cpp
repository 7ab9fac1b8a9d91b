/*
 * Shows praise banners on the score layer, each built once and kept in _complementCache.
 * prepareComplements() fills the cache ahead of play, and showComplementInternal() takes a banner
 * from it, building one only if it is missing. A finished banner leaves the display list but stays
 * cached until dispose(). With M3_PRAISE_READY_CHECK defined, each show also compares the cached
 * banner with a fresh one and aborts on a difference.
 */
#include "pollek/graphics/layers/PollekScoreLayer.h"

#ifdef M3_PRAISE_READY_CHECK
#include <cstdio>
#include <cstdlib>
#include <string>

#include "display/text/TextField.h"
#endif

#include "inject/reflection/ClassBuilder.h"
#include "pollek/graphics/layers/PollekComplement.h"
#include "vantrel/graphics/layers/ComplementData.h"

namespace pollek::graphics::layers {

using vantrel::graphics::layers::ComplementData;

#ifdef M3_PRAISE_READY_CHECK
namespace {
// What a banner shows: its clip, its text and the text's parts.
std::string shownBy(const PollekComplement& banner) {
  std::string out = banner.clip() ? "clip" : "no clip";
  const auto& text = banner.text();
  if (!text) return out + ", no text";
  out += ", text of " + std::to_string(text->numChildren());
  // The named parts are listed even when absent, so a banner that lost its glow or a label differs
  // in the comparison.
  for (const char* name : {"tfLabel", "tfLabel_down", "Glow_1"}) {
    lumen::display::DisplayObject* part = text->getNamedObject(name);
    out += std::string(", ") + name + (part ? "" : " none");
    if (auto* field = dynamic_cast<lumen::text::TextField*>(part)) out += " \"" + field->text() + "\"";
  }
  return out;
}

// A banner built earlier (as the layer was made, or at an earlier show)
// shows what one built now would.
void checkReady(const PollekComplement& banner, const ComplementData& data) {
  auto now = std::make_shared<PollekComplement>(data);
  const std::string kept = shownBy(banner);
  const std::string fresh = shownBy(*now);
  // Disposed before the comparison, so the extra banner is released whichever way it goes.
  now->dispose();
  if (kept == fresh) return;
  std::fprintf(stderr, "praise banner %d: the one built earlier shows [%s], one built now [%s]\n", data.id(),
               kept.c_str(), fresh.c_str());
  std::abort();
}
}  // namespace
#endif

PollekScoreLayer::PollekScoreLayer() {
  // The layer stays empty until a praise or a score shows, in the middle of
  // a move: room for a banner and a cascade's texts then costs nothing.
  reserveChildren(CHILD_ROOM);
}
PollekScoreLayer::~PollekScoreLayer() = default;

void PollekScoreLayer::dispose() {
  // Cached banners are mostly off the display list, where the engine's dispose would not reach
  // them, so they are disposed here first.
  for (auto& [key, banner] : _complementCache)
    if (banner) banner->dispose();
  _complementCache.clear();
  ScoreLayer::dispose();
}

const PollekScoreLayer::Complements& PollekScoreLayer::getComplements() {
  // Static because the banners and the list keep pointers to these entries; local ones would leave
  // them dangling.
  static const ComplementData banners[] = {{1, 2500, "1", COMBO_COLOR},
                                           {2, 5000, "2", COMBO_COLOR},
                                           {3, 7500, "3", COMBO_COLOR},
                                           {4, 10000, "4", COMBO_COLOR}};
  static const Complements list = {&banners[0], &banners[1], &banners[2], &banners[3]};
  return list;
}

std::shared_ptr<PollekComplement> PollekScoreLayer::createComplement(const ComplementData& data) {
  return std::make_shared<PollekComplement>(data);
}

// The lookup inserts an empty entry for a new id, which is then filled in place. If
// createComplement() gives null, the entry stays empty and the next call tries again.
std::shared_ptr<PollekComplement>& PollekScoreLayer::cachedComplement(const ComplementData& data) {
  std::shared_ptr<PollekComplement>& banner = _complementCache["Complements_" + std::to_string(data.id())];
  if (!banner) banner = createComplement(data);
  return banner;
}

// Building here spares the first praise the cost of loading its template and clip in mid-move. The
// editor prepares none.
void PollekScoreLayer::prepareComplements() {
  if (isEditor()) return;
  for (const ComplementData* data : getComplements())
    if (data) cachedComplement(*data);
}

// True only in the checking build, where every show makes a second banner.
bool PollekScoreLayer::remakesBanners() {
#ifdef M3_PRAISE_READY_CHECK
  return true;
#else
  return false;
#endif
}

void PollekScoreLayer::showComplementInternal(const ComplementData& data, const foundation::geom::Point& start,
                                              const foundation::geom::Point& /*end*/, float /*time*/) {
  const std::shared_ptr<PollekComplement>& banner = cachedComplement(data);
  if (!banner) return;
#ifdef M3_PRAISE_READY_CHECK
  checkReady(*banner, data);
#endif
  banner->x(start.x);
  banner->y(start.y);
  // Behind the score texts.
  addChildAt(banner, 0);
  // Must follow addChildAt: a banner without its clip removes itself inside play(), and if it were
  // added afterwards it would stay on the screen.
  banner->play();
}

// The metadata and the method list must name prepareComplements alike.
INJECT_EXTERNAL_CLASS(PollekScoreLayer, "com.tramlo.pollek.graphics.layers.PollekScoreLayer",
                      "com.tramlo.vantrel.graphics.layers.ScoreLayer",
                      R"({"methods":[{"name":"prepareComplements","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .method("prepareComplements", &PollekScoreLayer::prepareComplements);

}  // namespace pollek::graphics::layers
