#include "vantrel/graphics/KeptGameEvent.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/events/EventPhase.h"
#include "foundation/memory/ThreadKept.h"

namespace vantrel::graphics {

namespace {
using Spares = std::vector<std::unique_ptr<M3GameEvent>>;
// A few names are kept this way; more waiting events are let go.
constexpr std::size_t MAX_SPARES = 64;

Spares* spares() { return foundation::memory::threadKept<Spares, KeptGameEvent>(); }

#ifdef M3_KEPT_EVENT_CHECK
// The test build compares a taken event with a new one (nameless, so that
// the check allocates nothing either: the name was matched already).
void checkFresh(const M3GameEvent& taken, const char* type) {
  const M3GameEvent fresh{std::string()};
  if (taken.type() != type || taken.target() != fresh.target() || taken.currentTarget() != fresh.currentTarget() ||
      taken.eventPhase() != fresh.eventPhase() || taken.cancelFlag != fresh.cancelFlag ||
      taken.cancelNowFlag != fresh.cancelNowFlag || taken.bubbles() != fresh.bubbles() ||
      taken.cancelable() != fresh.cancelable() || !taken.data().isNone()) {
    std::fprintf(stderr, "kept event: a waiting \"%s\" differs from a new one\n", taken.type().c_str());
    std::abort();
  }
}
#endif
}  // namespace

std::unique_ptr<M3GameEvent> KeptGameEvent::take(const char* type) {
  if (Spares* list = spares())
    for (auto it = list->begin(); it != list->end(); ++it)
      if ((*it)->type() == type) {
        std::unique_ptr<M3GameEvent> event = std::move(*it);
        list->erase(it);
#ifdef M3_KEPT_EVENT_CHECK
        checkFresh(*event, type);
#endif
        return event;
      }
  return std::make_unique<M3GameEvent>(type);
}

void KeptGameEvent::keep(std::unique_ptr<M3GameEvent> event) noexcept {
  Spares* list = spares();
  // Gone with the thread, or enough kept: freed.
  if (!list || list->size() >= MAX_SPARES) return;
  // As a new one: what the last dispatch left is not sent again.
  event->target(nullptr);
  event->currentTarget(nullptr);
  event->setPhase(foundation::events::EventPhase::AT_TARGET);
  event->cancelFlag = event->cancelNowFlag = false;
  event->data(foundation::Value());
  try {
    list->push_back(std::move(event));
  } catch (...) {
    // Out of memory: the event is simply freed.
  }
}

}  // namespace vantrel::graphics
