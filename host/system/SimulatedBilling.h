#pragma once
#include <optional>
#include <string>

#include "foundation/events/EventDispatcher.h"

namespace host::system {

// The store of a build without one: billing starts on request and answers
// with "complete" (ready) or an ErrorEvent "error" with a text ("timeout" when
// it timed out). By default it answers ready at once; a run or a test can make
// it fail or hold the answer until answer() is called.
class SimulatedBilling : public foundation::events::EventDispatcher {
 public:
  static SimulatedBilling& instance();

  bool ready() const { return _ready; }
  int starts() const { return _starts; }
  // Starts billing; answers now unless the answer is held.
  void start();
  // What the next start answers: none for ready, else the error's text.
  void failWith(std::optional<std::string> error) { _error = std::move(error); }
  // Holds the answer of the next starts until answer().
  void hold(bool value) { _hold = value; }
  // Answers a held start as set by failWith; false when none is waiting.
  bool answer();
  // Back to a fresh store: not ready, no failure, nothing held.
  void reset();

 private:
  void finish();

  bool _ready = false;
  bool _hold = false;
  bool _waiting = false;
  int _starts = 0;
  std::optional<std::string> _error;
};

}  // namespace host::system
