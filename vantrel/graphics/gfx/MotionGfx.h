#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/graphics/gfx/ArmatureGfx.h"
#include "vantrel/graphics/gfx/PlayAnimationData.h"

namespace vantrel::graphics::gfx {

// A motion stone: its steps are asked for faster than they play, so the
// requests wait in a queue and each starts on the "complete" of the one
// before. With the queue empty it idles again, and says "complete".
class MotionGfx : public ArmatureGfx {
 public:
  using Names = std::map<std::string, std::string>;
  // Effect id to the postfix of the asset id and of every animation.
  static const Names MOTION_EFFFECT_TO_TYPE;
  // The postfix of a motion stone whose effect the table does not name: it
  // looks like the first motion type.
  static constexpr const char* DEFAULT_TYPE_POSTFIX = "_1";
  static const Names DIRECTIONS_MOVE;
  static const Names DIRECTIONS_MOVE_START;
  static const Names DIRECTIONS_MOVE_LINE;
  static const Names DIRECTIONS_MOVE_END;
  static const Names DIRECTIONS_BLOCKER;
  static constexpr const char* MOTION_STONE_IDLE = "motion_stone_idle";
  static constexpr const char* MOTION_STONE_COLLECT = "motion_stone_collect";
  static constexpr const char* MOTION_STONE_FINISH = "motion_stone_finish";
  static constexpr const char* ASSET_PREFIX = "motion";
  static constexpr const char* SOUND_COLLECT = "muse_move";
  static constexpr const char* SOUND_BLOCKER = "motion_blocker";
  // Level not set yet.
  static constexpr int NO_LEVEL = 999;
  static constexpr float IDLE_DELAY = 0.05f;

  // Direction names plus the postfix to animation names plus the postfix.
  static Names initDirrectionMove(const std::string& postfix);

  MotionGfx();
  ~MotionGfx() override;

  virtual std::string getAnimId(const std::string& id) const;
  virtual void playFromQueue();
  virtual void moveComplete();
  virtual void complete();
  virtual void playCollectSound();
  virtual void playBlockerSound();
  virtual bool existAnimation(const PlayAnimationData& data) const;

  const std::string& defaultLayer() const override;
  void beginCreate() override;
  void explode() override;
  void destroy() override;
  void setLevel(int level) override;
  std::shared_ptr<BaseStoneGfx> clone() override;
  void setEffect(const std::string& effectName) override;
  bool hasExplodeAnimation() const override { return true; }
  double playAnimation(const PlayAnimationData& data) override;
  // Plays the name with the type postfix.
  void gotoAndPlay(const std::string& animationName) override;

  const std::string& typePostfix() const { return _typePostfix; }
  const std::vector<PlayAnimationData>& queue() const { return _animationQueue; }
  int levelChange() const { return _levelChange; }

 protected:
  static bool isBump(const std::string& animation);
  void backToIdle() { beginCreate(); }
  foundation::Callback<void()> backToIdleCall() { return foundation::Callback<void()>(this, &MotionGfx::backToIdle); }

  int _levelChange = 0;
  bool _playedEat = false;
  std::string _typePostfix;
  std::vector<PlayAnimationData> _animationQueue;
};

// The line's motion stone: it eats in three phases (start, a line that
// lasts as long as collect requests keep coming, end) and swallows every
// collect request that arrives meanwhile.
class LinedMotionGfx : public MotionGfx {
 public:
  static constexpr const char* MOTION_STONE_COLLECT_START = "motion_stone_collect_start";
  static constexpr const char* MOTION_STONE_COLLECT_LINE = "motion_stone_collect_line";
  static constexpr const char* MOTION_STONE_COLLECT_END = "motion_stone_collect_end";
  static constexpr float LINE_TIME = 0.2f;

  ~LinedMotionGfx() override;

  virtual void collectStartComplete();
  virtual void completCollectLine(std::vector<int> positions);
  virtual void collectEndComplete();

  void destroy() override;
  bool hasExplodeAnimation() const override { return false; }
  void playFromQueue() override;
  std::shared_ptr<BaseStoneGfx> clone() override;

  bool startedCollect() const { return _startedCollect; }

 protected:
  foundation::Callback<void(std::vector<int>)> lineCall() {
    return foundation::Callback<void(std::vector<int>)>(this, &LinedMotionGfx::completCollectLine);
  }

  bool _startedCollect = false;
};

// The cats' motion stone: no type postfix, no explosion picture, a collect
// sound by how many levels the stone lost.
class CatsMotionGfx : public MotionGfx {
 public:
  static constexpr const char* SOUND_ADD = "motion_move_add";
  static constexpr const char* SOUND_SINGLE = "motion_move_single";
  static constexpr const char* SOUND_MULTI = "motion_move_multi";

  void explode() override { _exploded = true; }
  bool hasExplodeAnimation() const override { return !_exploded; }
  void setEffect(const std::string& /*effectName*/) override {}
  bool updateByLevel() const override { return true; }
  void playCollectSound() override;
  std::shared_ptr<BaseStoneGfx> clone() override;

 protected:
  bool _exploded = false;
};

}  // namespace vantrel::graphics::gfx
