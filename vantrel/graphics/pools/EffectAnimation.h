#pragma once
#include <memory>
#include <string>

#include "display/display/Sprite.h"
#include "display/events/EventDispatcher.h"

namespace vantrel::graphics::pools {

class ArmaturePoolObject;

// A pooled effect clip: the pooled armature of an effect id, played once
// (then it cleans itself) or in a loop. Disposing it gives it back.
class EffectAnimation : public lumen::display::Sprite {
 public:
  static constexpr const char* PUT_TO_POOL = "putToPool";

  explicit EffectAnimation(std::string id);
  ~EffectAnimation() override;

  // Re-targets a pooled clip to another effect id.
  virtual void update(const std::string& id);
  // Starts the armature's default animation from the beginning and shows it.
  virtual void play();
  virtual void stop();
  // Detached; when active, "putToPool" is sent and the armature and the
  // clip go back to their pools.
  virtual void clean();
  virtual float totalTime() const;
  ArmaturePoolObject* armature() const { return _holder.get(); }
  void dispose() override { clean(); }

  const std::string& id() const { return _id; }
  bool active() const { return _active; }
  bool loop = false;
  // Free for the owner (a prepare effect keeps its clip's cell key here).
  int positionKey = 0;

 private:
  friend class EffectsPool;
  void onComplete(lumen::events::Event* event);
  const lumen::events::EventListener& completeListener() const;

  std::string _id;
  std::shared_ptr<ArmaturePoolObject> _holder;
  bool _active = false;
  bool _listening = false;
  bool _pooled = false;
  lumen::events::EventListener _onCompleteAction;
};

}  // namespace vantrel::graphics::pools
