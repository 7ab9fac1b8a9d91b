#pragma once

namespace foundation::memory {

// A per-thread object that says when it is gone. Destructors of other
// per-thread objects may still ask for it while the thread ends; they get
// none instead of a destroyed object. It is none too while it is being made,
// so a constructor that asks for it again does not recurse. Uses that hold
// the same type take different tags.
template <class T, class Tag = T>
T* threadKept() {
  thread_local T* kept = nullptr;
  thread_local bool closed = false;
  thread_local bool making = false;
  if (kept != nullptr) return kept;
  if (closed || making) return nullptr;
  struct Holder {
    T value;
    ~Holder() {
      kept = nullptr;
      closed = true;
    }
  };
  struct Making {
    Making() { making = true; }
    ~Making() { making = false; }
  };
  {
    Making guard;
    thread_local Holder holder{};
    kept = &holder.value;
  }
  return kept;
}

}  // namespace foundation::memory
