#pragma once
// A hero view that plays nothing: it records each label with whether it was
// asked to play once, and holds the one-shot callback as the real view does.
#include <optional>
#include <string>
#include <vector>

#include "vantrel/graphics/hero/CharacterAnimationView.h"

namespace herotest {

struct RecordingHeroView : vantrel::graphics::hero::CharacterAnimationView {
  void playStateAnimation(const std::string& animationName, std::optional<bool> doRepeat,
                          Callback callback) override {
    const bool once = doRepeat.has_value() && !*doRepeat;
    played.push_back(animationName + (once ? "" : "~"));
    _onCompletedCallback = std::move(callback);
  }
  // The animation that plays now reaches its end.
  void end() { playStateAnimation_completeHandle(); }

  // "~" marks a label that loops.
  std::vector<std::string> played;
};

}  // namespace herotest
