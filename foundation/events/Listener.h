#pragma once
#include "foundation/events/IEventDispatcher.h"

namespace foundation::events {

// One registration on a dispatcher. Ids come from one process-wide counter,
// so they grow in order of registration across all dispatchers.
class Listener {
 public:
  Listener(EventListener listener, bool useCapture, int priority);

  void dispatchEvent(Event& event) const;
  // True while the record still has its callback and it is the given one.
  bool Is(const EventListener& listener, bool useCapture) const;

  int mID;
  EventListener mListner;
  int mPriority;
  bool mUseCapture;

  static int sIDs;
};

}  // namespace foundation::events
