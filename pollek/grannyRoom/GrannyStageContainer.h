/*
 * Holds the scenes played in the room, on a shared base that builds the tree, follows canvas
 * resizes and fits the background. A scene is constructed, put under a shared pointer and then
 * started with init; it reports its end to the state through returnToMap, and dispose takes down
 * its listeners and clips. The state and the repository are held by raw pointers and not owned, so
 * the state must stay valid for as long as a scene can still finish.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/domain/SpeakData.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/ui/constructor/UIConstructor.h"

namespace foundation::events {
class Event;
}
namespace lumen::events {
class Event;
}
namespace vantrel::domain {
class M3Repository;
}
namespace vantrel::loader {
class AssetsLibrary;
}
namespace pollek::states {
class PollekGrannyState;
}

namespace pollek::grannyRoom {

class GrannyStageUIBase;

// The animated part of the room, built from the room bundle's "ui.json".
class GrannyStageContainerBase : public vantrel::ui::constructor::UIConstructor {
 public:
  INJECT_DECLARE();
  // Looked up in the scenes' constructors, so it must be loaded by then; otherwise buildFromBundle
  // logs an error and builds nothing.
  static constexpr const char* BUNDLE = "lumenLibs/grannyRoom.zip";
  // The rig clips come from this library and not from the room bundle. It is looked up during
  // init.
  static constexpr const char* ARMATURE_LIBRARY = "COMMON";
  // The dish id completes the key, so the id 7 gives locations/dishs/dish_7.
  static constexpr const char* DISH_TEXTURE = "locations/dishs/dish_";

  GrannyStageContainerBase();
  ~GrannyStageContainerBase() override;

  // The scene's progress from 0 to 1, reported when the player skips.
  virtual float getPlayProgress() { return 1.0f; }

 protected:
  // Builds the tree from the bundle's "ui.json" and takes its atlases.
  void buildFromBundle();
  // Shared by the scenes' getExtraTexture overrides, so that they all take the background from the
  // bundle.
  std::shared_ptr<lumen::textures::LumenTexture> bundleTexture(const std::string& instanceName,
                                                               const std::string& textureName);
  // The overhang is the share of the surplus height moved off the top in landscape: 0.04 of 400 is
  // 16 at scale 1. The door may be null.
  void layout(float landscapeOverhang, vantrel::loader::RigAnimationClip* door);
  // Must be switched off before the scene goes away; switching it off twice does no harm.
  void listenResize(bool on);
  void resizeHandler(foundation::events::Event& event);
  // Lets the base own the resize listener while each scene decides how to lay itself out.
  virtual void onResizeEvent() {}

  vantrel::domain::M3Repository* _repository = nullptr;
  std::shared_ptr<vantrel::loader::AssetsLibrary> _asset;
  std::shared_ptr<GrannyStageUIBase> _grannyUI;
  // Not owned; checked for null before the scene reports its end.
  pollek::states::PollekGrannyState* _stage = nullptr;
  // Weak, so that the scene neither keeps the resizer alive nor reaches for one that is gone.
  // Empty while the scene is not listening.
  std::weak_ptr<foundation::events::EventDispatcher> _resizer;
};

// The dialogue scene after a location: entry, the speech, the dishes on the
// grandmother's armature, exit and the door.
class GrannyStageContainer : public GrannyStageContainerBase {
 public:
  INJECT_DECLARE();
  static constexpr const char* DOOR_ARMATURE = "DoorTransition";
  static constexpr const char* GRANNY_ARMATURE = "GrannyRoomTransition";
  static constexpr const char* GRANNY_ENTRY = "entry";
  static constexpr const char* GRANNY_SPEAK_CAT = "speak_cat";
  static constexpr const char* GRANNY_SPEAK_GRAN = "speak_granny";
  static constexpr const char* GRANNY_EXIT = "exit";
  static constexpr const char* GRANNY_EXIT_DOOR = "exit_door";
  // Bone slots in the grandmother's clip, filled in this order; the length of the list is the
  // limit on dishes shown.
  static inline const std::vector<std::string> DISH_SLOTS{"20", "21", "22"};

  GrannyStageContainer(pollek::states::PollekGrannyState* state, vantrel::domain::SpeakDataPtr speakData,
                       std::shared_ptr<GrannyStageUIBase> ui);
  ~GrannyStageContainer() override;

  // Builds and starts the scene; separate from construction so that the
  // scene can reach its own shared owner.
  virtual void init();

  void dispose() override;
  std::shared_ptr<lumen::textures::LumenTexture> getExtraTexture(const std::string& instanceName,
                                                                const std::string& textureName) override;
  // Moves in fixed steps, not with time: 0.2 after the entry, 0.5 once the speech has started, 0.8
  // after it, 0.9 at the door and 1 on return.
  float getPlayProgress() override { return _progress; }
  virtual void play();
  virtual void playSpeak();
  virtual void speakCompleteHandler(lumen::events::Event* event);
  virtual void playExit();
  virtual void showBubbleHandler(lumen::events::Event* event);
  virtual void playDoor();
  virtual void returnToMap();
  virtual void initGrannyRewards();
  virtual void addDish(const std::string& dishId, const std::string& slotName);
  virtual std::shared_ptr<vantrel::loader::RigAnimationClip> initAnimation(const std::string& containerName,
                                                                            const std::string& armatureName);
  // Overridden to change the armature while its holder in the template stays the same.
  virtual std::string getGrannyArmature() { return GRANNY_ARMATURE; }
  virtual void onResize(foundation::events::Event* event);
  virtual void resize();

  vantrel::loader::RigAnimationClip* grannyClip() const { return _grannyClip.get(); }
  vantrel::loader::RigAnimationClip* doorClip() const { return _doorClip.get(); }
  std::int32_t subType() const { return _subType; }

 protected:
  void onResizeEvent() override { onResize(nullptr); }

  std::shared_ptr<vantrel::loader::RigAnimationClip> _grannyClip;
  std::shared_ptr<vantrel::loader::RigAnimationClip> _doorClip;
  // Set when the entry has ended; until then speakCompleteHandler does not play the exit.
  bool _startSpeak = false;
  std::vector<std::string> _dishs;
  // The speech set, also added to the bubble animation's name when above 0. It stays 0 in this
  // scene and runs from 1 to 3 in the tenth level one.
  std::int32_t _subType = 0;
  float _progress = 0;
  // Set by the first returnToMap, so that later calls do not finish the state again.
  bool _returned = false;
};

// The longer scene after the tenth level: three speech sets with the candy
// and the book between them, no dishes.
class GrannyStageTenLevelContainer : public GrannyStageContainer {
 public:
  INJECT_DECLARE();
  static constexpr const char* GRANNY_ARMATURE_10 = "GrannyRoomTransitionLvl10";
  static constexpr const char* CANDY = "candy";
  static constexpr const char* BOOK = "book";

  GrannyStageTenLevelContainer(pollek::states::PollekGrannyState* state, vantrel::domain::SpeakDataPtr speakData,
                               std::shared_ptr<GrannyStageUIBase> ui);
  ~GrannyStageTenLevelContainer() override;

  void speakCompleteHandler(lumen::events::Event* event) override;
  // Places no dishes even when the speech data lists some; the inherited dispose still removes
  // their textures.
  void initGrannyRewards() override {}
  std::string getGrannyArmature() override { return GRANNY_ARMATURE_10; }
  // Plays between the first and second speech sets, and playBook between the second and third;
  // each moves _subType on before its clip starts.
  virtual void playCandy();
  virtual void playBook();
};

// The comic's clip: calls back once a given time before its end.
class GrannyComixRigAnimation : public vantrel::loader::RigAnimationClip {
 public:
  void advanceTime(float seconds) override;
  virtual void setCallbackOnTime(std::function<void()> callback, float timeFromEndSeconds);

 protected:
  // Empty when nothing is waiting. It is checked on each advance and emptied before it is called.
  std::function<void()> _callback;
  float _timeFromEndSeconds = 0;
};

// The opening comic: one long animation, left one second before its end.
class GrannyComixStageContainer : public GrannyStageContainerBase {
 public:
  INJECT_DECLARE();
  static constexpr const char* GRANNY_ARMATURE = "comix_01";
  static constexpr const char* GRANNY_ENTRY = "comix_01";
  static constexpr const char* MUSIC = "music_autogame";

  GrannyComixStageContainer(pollek::states::PollekGrannyState* state, std::shared_ptr<GrannyStageUIBase> ui);
  ~GrannyComixStageContainer() override;

  virtual void init();

  void dispose() override;
  std::shared_ptr<lumen::textures::LumenTexture> getExtraTexture(const std::string& instanceName,
                                                                const std::string& textureName) override;
  // The share of the clip already played, or 0 without a clip, where the dialogue reports fixed
  // steps.
  float getPlayProgress() override;
  virtual void play();
  virtual void playSound();
  virtual void onOneSecondBeforeAnimationFinish();
  virtual void returnToMap();
  // Returns the comic's own clip type, because play needs its early callback.
  virtual std::shared_ptr<GrannyComixRigAnimation> initAnimation(const std::string& armatureName);
  virtual void onResize(foundation::events::Event* event);
  virtual void resize();

  GrannyComixRigAnimation* grannyClip() const { return _grannyClip.get(); }

 protected:
  void onResizeEvent() override { onResize(nullptr); }

  std::shared_ptr<GrannyComixRigAnimation> _grannyClip;
  // Set by the first returnToMap; from then on the scene neither finishes again nor starts its
  // music. Cleared by init.
  bool _isCallbackFired = false;
};

}  // namespace pollek::grannyRoom
