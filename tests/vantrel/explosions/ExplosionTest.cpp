/*
 * Exercises Explosion as a node in a tree of hits: what a new node holds, how children are added,
 * ordered and removed, and what clear() drops or keeps. Ownership runs downwards, from a node to
 * its children and its stone, while links back to a parent are weak and read as
 * ExplosionEffect::NONE once that parent is gone. Position, distance and sound are derived from
 * the node's stone, so several cases vary only the stone. The last cases compare whole debug
 * strings, which makes their exact punctuation part of the tested behaviour.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/ErrorText.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PrepareEffect.h"
#include "vantrel/game/PrepareEffectData.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/StoneType.h"

using vantrel::game::ConcreteEffect;
using vantrel::game::Direction;
using vantrel::game::Explosion;
using vantrel::game::ExplosionEffect;
using vantrel::game::ExplosionPtr;
using vantrel::game::GameStone;
using vantrel::game::PrepareEffect;
using vantrel::game::StartEffect;
using vantrel::game::StoneType;

namespace {
// Each call makes a new stone, so a test that later compares pointers has to keep the result in a
// variable. The position comes first here, while GameStone takes the type first.
std::shared_ptr<GameStone> stoneAt(int x, int y, const StoneType* type = StoneType::RED) {
  return std::make_shared<GameStone>(type, x, y);
}
}  // namespace

TEST(Explosion, StartsWithDefaultsAndAnEmptyChildList) {
  auto spawn = stoneAt(2, 2);
  // The null effect passed here reads back as ExplosionEffect::NONE. The hit stone and the spawn
  // stone differ in y (3 against 2), so the posY check shows which of the two the position comes
  // from.
  Explosion e(stoneAt(2, 3), nullptr, spawn, foundation::Value(7));
  EXPECT_EQ(e.effect(), ExplosionEffect::NONE);
  EXPECT_EQ(e.posX(), 2);
  EXPECT_EQ(e.posY(), 3);
  EXPECT_EQ(e.spawnStone(), spawn);
  EXPECT_EQ(e.data().toInt(), 7);
  EXPECT_EQ(e.barrierExploderFlag, 15);
  // A new node has a list that is merely empty; after clear() the same question answers false.
  EXPECT_TRUE(e.hasExplosionList());
  EXPECT_TRUE(e.explosions().empty());
  EXPECT_EQ(e.prepareEffects(), nullptr);
  EXPECT_FALSE(e.soundToPlay().has_value());
  EXPECT_FALSE(e.delayedTogether.has_value());
  EXPECT_EQ(e.parentEffect(), ExplosionEffect::NONE);
  EXPECT_EQ(Explosion(stoneAt(0, 0), ExplosionEffect::BOMB).effect(), ExplosionEffect::BOMB);
}

TEST(Explosion, ChildrenAndParentEffect) {
  auto root = std::make_shared<Explosion>(stoneAt(0, 0), ExplosionEffect::SUPER);
  // The optional arguments follow the stone in a fixed order: effect, spawn stone, data, subtype.
  // Reaching the subtype therefore means filling the spawn stone and data with empty values.
  auto first = root->addExplosion(stoneAt(1, 0), ExplosionEffect::VERTICAL, nullptr, {}, std::string("bombBomb"));
  auto second = root->addExplosion(stoneAt(2, 0));
  // A spawn stone or data alone is carried as well.
  auto spawn = stoneAt(3, 1);
  auto spawning = root->addExplosion(stoneAt(3, 0), ExplosionEffect::BOMB, spawn);
  auto withData = root->addExplosion(stoneAt(4, 0), nullptr, nullptr, foundation::Value(3));
  // An ASSERT, because the lines below index the list and must not run on a shorter one.
  ASSERT_EQ(root->explosions().size(), 4u);
  EXPECT_EQ(root->explosions()[0], first);
  EXPECT_EQ(root->explosions()[1], second);
  EXPECT_EQ(root->explosions()[2], spawning);
  EXPECT_EQ(root->explosions()[3], withData);
  EXPECT_EQ(first->subType(), "bombBomb");
  EXPECT_FALSE(second->subType().has_value());
  EXPECT_EQ(second->effect(), ExplosionEffect::NONE);
  EXPECT_EQ(second->spawnStone(), nullptr);
  EXPECT_TRUE(second->data().isNone());
  EXPECT_EQ(spawning->spawnStone(), spawn);
  EXPECT_EQ(spawning->effect(), ExplosionEffect::BOMB);
  EXPECT_TRUE(spawning->data().isNone());
  EXPECT_EQ(withData->spawnStone(), nullptr);
  EXPECT_EQ(withData->data().toInt(), 3);
  // The caller links the parent; until then the child reads as a root.
  EXPECT_EQ(first->parentEffect(), ExplosionEffect::NONE);
  // Adding a child does not set this link, so code that needs parentEffect() has to assign it
  // after addExplosion.
  first->parentExplosion = root;
  EXPECT_EQ(first->parentEffect(), ExplosionEffect::SUPER);
}

// A node's children outgrow a short list into a long one on the way:
// whichever way each came, they stay in the order they were added, and a
// node made after a big one has been dropped starts with none.
TEST(Explosion, ChildrenKeepTheirOrderAsTheListGrows) {
  // Mirrors the expected order, and also shares ownership of the children, so they outlive the
  // root dropped at the end of the block.
  std::vector<ExplosionPtr> added;
  {
    auto root = std::make_shared<Explosion>(stoneAt(0, 0), ExplosionEffect::SUPER);
    for (int i = 0; i < 200; ++i) {
      // Every third child is built outside and pushed, the others are made by the root: 67 and 133
      // of the 200. Mixing them shows that both ways append to the same list.
      if (i % 3 == 0) {
        added.push_back(std::make_shared<Explosion>(stoneAt(i % 9, i / 9)));
        root->pushExplosion(added.back());
      } else {
        added.push_back(root->addExplosion(stoneAt(i % 9, i / 9)));
      }
    }
    EXPECT_EQ(root->explosions(), added);
    // Removal goes by node, not by index. The argument is read from the mirror, so the mirror's
    // own entry is erased only afterwards; children 101 to 199 then move down one place in both
    // lists.
    root->removeExplosion(added[100]);
    added.erase(added.begin() + 100);
    EXPECT_EQ(root->explosions(), added);
  }
  // Built after the big root and its list are gone, so anything left over from the 199 remaining
  // children would show up here.
  Explosion next(stoneAt(1, 1));
  EXPECT_TRUE(next.explosions().empty());
  EXPECT_TRUE(next.scores().empty());
  auto child = next.addExplosion(stoneAt(2, 1));
  ASSERT_EQ(next.explosions().size(), 1u);
  EXPECT_EQ(next.explosions()[0], child);
}

TEST(Explosion, ParentLinkFollowsEveryAssignment) {
  auto first = std::make_shared<Explosion>(stoneAt(0, 0), ExplosionEffect::KEY);
  auto second = std::make_shared<Explosion>(stoneAt(1, 0), ExplosionEffect::BOMB);
  Explosion e(stoneAt(2, 0));
  // As a stone's link hands it on.
  e.parentExplosion = std::weak_ptr<Explosion>(first);
  EXPECT_EQ(e.parentExplosion.get(), first.get());
  EXPECT_EQ(e.parentEffect(), ExplosionEffect::KEY);
  e.parentExplosion = second;
  EXPECT_EQ(e.parentEffect(), ExplosionEffect::BOMB);
  // This was the only owner of the BOMB node, so the node dies here. The link neither keeps it
  // alive nor dangles: it reads as null and the effect falls back to NONE.
  second.reset();
  EXPECT_EQ(e.parentExplosion.get(), nullptr);
  EXPECT_EQ(e.parentEffect(), ExplosionEffect::NONE);
  e.parentExplosion = first;
  // Unlike the case above, the parent is still alive here; only the link is dropped.
  e.parentExplosion.reset();
  EXPECT_EQ(e.parentExplosion.get(), nullptr);
  EXPECT_EQ(e.parentEffect(), ExplosionEffect::NONE);
}

TEST(Explosion, BackReferencesOwnNothing) {
  // Declared outside the block so they can tell, after it ends, which objects were really
  // destroyed.
  std::weak_ptr<Explosion> rootAlive, childAlive;
  std::weak_ptr<GameStone> stoneAlive;
  ExplosionPtr keptChild;
  {
    auto stone = stoneAt(0, 0);
    auto root = std::make_shared<Explosion>(stone);
    auto child = root->addExplosion(stoneAt(1, 0));
    // The links from here on close loops: root to child and back, child to itself, stone to root
    // and back. An owning pointer in the child's or the stone's parent link would keep the root
    // alive for good.
    child->parentExplosion = root;
    child->delayedTogether = std::vector<std::weak_ptr<Explosion>>{root, child};
    stone->parentExplosion = root;
    root->parentStone = stone;
    rootAlive = root;
    childAlive = child;
    stoneAlive = stone;
    keptChild = child;  // a timeline action may outlive the tree's root
  }
  EXPECT_TRUE(rootAlive.expired());
  EXPECT_TRUE(stoneAlive.expired());
  ASSERT_FALSE(childAlive.expired());
  EXPECT_EQ(keptChild->parentEffect(), ExplosionEffect::NONE);
  // The last owner lets go. The child's entry for itself in delayedTogether does not hold it, so
  // it expires.
  keptChild.reset();
  EXPECT_TRUE(childAlive.expired());
}

TEST(Explosion, DistanceAndPositionNeedStones) {
  Explosion a(stoneAt(0, 0));
  Explosion b(stoneAt(3, 4));
  // Straight-line distance between the stones: offsets 3 and 4 give sqrt(9 + 16) = 5, the same in
  // both directions.
  EXPECT_FLOAT_EQ(a.getDistance(b), 5.0f);
  EXPECT_FLOAT_EQ(b.getDistance(a), 5.0f);
  EXPECT_FLOAT_EQ(a.getDistance(a), 0.0f);

  // Building a node without a stone is allowed; the error comes only when its position is needed.
  Explosion bare(nullptr);
  EXPECT_EQ(testsupport::errorText([&] { (void)bare.posX(); }), "Explosion has no stone");
  // Here the node asked has a stone and the argument has none, so both sides are checked.
  EXPECT_EQ(testsupport::errorText([&] { (void)a.getDistance(bare); }), "Explosion has no stone");
}

TEST(Explosion, SoundFromStoneState) {
  struct Case {
    const StoneType* type;
    int level;
    std::optional<std::string> expected;
  } cases[] = {
      {StoneType::PLATE, 3, "break_wood_metal"},
      {StoneType::PLATE, 2, "break_wood_metal"},
      {StoneType::PLATE, 1, "break_wood"},
      {StoneType::PLATE, 4, "combo"},  // other plate levels keep the sound
      {StoneType::HORN, 1, "horn_destroy"},
      {StoneType::LOCK, 1, "stonemask_unlock"},
      {StoneType::INKWELL, 1, ""},
      {StoneType::RED, 1, "combo"},
  };
  for (const auto& c : cases) {
    auto stone = stoneAt(0, 0, c.type);
    stone->setLevel(c.level);
    // Confirms the level was taken as given; otherwise the row would test a different level than
    // it names.
    ASSERT_EQ(stone->getLevel(), c.level) << c.type->name();
    Explosion e(stone);
    // Set beforehand so the table can tell "left alone" from "overwritten": a red stone keeps
    // "combo", while an inkwell replaces it with an empty string.
    e.soundToPlay(std::string("combo"));
    e.generateSoundFromStoneState();
    EXPECT_EQ(e.soundToPlay(), c.expected) << c.type->name() << " " << c.level;
  }
  // The inkwell's empty sound is a sound; without one a red stone keeps none.
  Explosion silent(stoneAt(0, 0, StoneType::INKWELL));
  silent.generateSoundFromStoneState();
  EXPECT_EQ(silent.soundToPlay(), std::optional<std::string>(""));
  Explosion none(stoneAt(0, 0));
  none.generateSoundFromStoneState();
  EXPECT_FALSE(none.soundToPlay().has_value());
}

TEST(Explosion, PrepareEffectsAndDelaysAccumulate) {
  Explosion e(stoneAt(0, 0));
  // The list is null until the first effect is added, so readers check the pointer before they use
  // it.
  e.addPrepareEffect(PrepareEffect::NET, 2);
  e.addPrepareEffect(PrepareEffect::AMBER, 1);
  ASSERT_NE(e.prepareEffects(), nullptr);
  ASSERT_EQ(e.prepareEffects()->size(), 2u);
  EXPECT_EQ((*e.prepareEffects())[0]->effect, PrepareEffect::NET);
  EXPECT_EQ((*e.prepareEffects())[0]->level, 2);
  EXPECT_EQ((*e.prepareEffects())[1]->effect, PrepareEffect::AMBER);
  EXPECT_FALSE((*e.prepareEffects())[1]->hide);

  // Both delays add up rather than replace, each in its own total: 0.25 + 0.5 = 0.75 and 0.1 + 0.1
  // = 0.2.
  e.addDelaySec(0.25f);
  e.addDelaySec(0.5f);
  e.addPrepeareDelay(0.1f);
  e.addPrepeareDelay(0.1f);
  EXPECT_FLOAT_EQ(e.delay(), 0.75f);
  EXPECT_FLOAT_EQ(e.prepeareDelay(), 0.2f);
}

TEST(Explosion, ClearEmptiesTheHitAndKeepsTheLinks) {
  // Held in a local because the node's link to it is weak; as a temporary it would be gone before
  // the check that the parent effect survives clear().
  auto parent = std::make_shared<Explosion>(stoneAt(5, 5), ExplosionEffect::KEY);
  auto other = stoneAt(1, 1);
  auto cause = stoneAt(2, 2);
  auto e = std::make_shared<Explosion>(stoneAt(0, 0), ExplosionEffect::BOMB, stoneAt(0, 0), foundation::Value(3));
  e->cellColor = vantrel::game::CellColor::LIGHT;
  e->direction = Direction::LEFT;
  e->otherStone = other;
  e->parentStone = cause;
  e->parentExplosion = parent;
  e->fromBooster = true;
  e->barrierExploderFlag = 5;
  e->explodeIndestructable = true;
  e->cellExplosion = ConcreteEffect::ICE;
  // Set like the plain fields around it, yet clear() resets this one while cellColor, direction,
  // barrierExploderFlag and the others stay.
  e->startEffect = StartEffect::KEY_CHILD;
  e->isBonus(true);
  e->addExplosion(stoneAt(0, 1));
  e->addDelaySec(1);
  e->addPrepeareDelay(1);
  e->createdBonus(stoneAt(0, 0));
  e->soundToPlay(std::string("boom"));
  e->subType(std::string("bombBomb"));
  e->isSuper(true);
  e->addPrepareEffect(PrepareEffect::SAND, 1);
  e->mergeStone(stoneAt(0, 0));
  e->userMarch(true);
  e->netExploded(true);
  e->amberExploded(true);
  e->sandExploded(true);
  e->inkElementExploded(true);
  e->showView(true);
  // The one flag set through a call in this run that clear() leaves standing.
  e->process(true);

  e->clear();
  EXPECT_EQ(e->stone(), nullptr);
  // Null, not ExplosionEffect::NONE as on a new node, so code that may meet a cleared node has to
  // allow for both.
  EXPECT_EQ(e->effect(), nullptr);
  EXPECT_EQ(e->startEffect, nullptr);
  EXPECT_TRUE(e->flyEffects().empty());
  EXPECT_FALSE(e->isBonus());
  EXPECT_FALSE(e->hasExplosionList());
  // Even without a list this answers an empty one, so callers can loop over it without asking
  // hasExplosionList() first.
  EXPECT_TRUE(e->explosions().empty());
  EXPECT_TRUE(e->scores().empty());
  EXPECT_EQ(e->delay(), 0);
  EXPECT_EQ(e->prepeareDelay(), 0);
  EXPECT_EQ(e->createdBonus(), nullptr);
  EXPECT_FALSE(e->soundToPlay().has_value());
  EXPECT_FALSE(e->subType().has_value());
  EXPECT_FALSE(e->isSuper());
  EXPECT_EQ(e->prepareEffects(), nullptr);
  EXPECT_EQ(e->mergeStone(), nullptr);
  EXPECT_FALSE(e->userMarch());
  EXPECT_FALSE(e->netExploded() || e->amberExploded() || e->sandExploded() || e->inkElementExploded());
  EXPECT_FALSE(e->showView());
  EXPECT_EQ(e->spawnStone(), nullptr);
  EXPECT_TRUE(e->data().isNone());

  EXPECT_EQ(e->cellColor, vantrel::game::CellColor::LIGHT);
  EXPECT_EQ(e->direction, Direction::LEFT);
  EXPECT_EQ(e->otherStone, other);
  EXPECT_EQ(e->parentStone, cause);
  EXPECT_EQ(e->parentEffect(), ExplosionEffect::KEY);
  EXPECT_TRUE(e->fromBooster);
  EXPECT_EQ(e->barrierExploderFlag, 5);
  EXPECT_TRUE(e->explodeIndestructable);
  EXPECT_EQ(e->cellExplosion, ConcreteEffect::ICE);
  EXPECT_TRUE(e->process());

  // Parts with nothing to show are left out: with no effect and no list, only the stone and the
  // delay remain. A node with an empty list would print "explosions= {}".
  EXPECT_EQ(e->debugInfoString(), "[exsplosion] stone: null | delay=0");
  // A cleared node still takes children.
  e->addExplosion(stoneAt(0, 2));
  EXPECT_EQ(e->explosions().size(), 1u);
}

TEST(Explosion, DebugTextDescribesTheSubtree) {
  auto root = std::make_shared<Explosion>(stoneAt(0, 0), ExplosionEffect::BARRIER, stoneAt(4, 5, StoneType::GREEN));
  root->addDelaySec(0.5f);
  root->isSuper(true);
  root->subType(std::string("bombBomb"));
  root->startEffect = StartEffect::SQUARE_CHILD;
  root->addExplosion(stoneAt(1, 0, StoneType::BLUE));
  auto second = root->addExplosion(stoneAt(2, 0, StoneType::BLUE), ExplosionEffect::VERTICAL);
  // A grandchild, to show that numbering starts again at 0 in each list and that deeper levels are
  // not indented further.
  second->addExplosion(stoneAt(2, 1));
  const std::string red = std::string(StoneType::RED->name());
  const std::string blue = std::string(StoneType::BLUE->name());
  const std::string green = std::string(StoneType::GREEN->name());
  // Super, subtype, start effect and spawn stone appear only where they are set, so the children's
  // lines lack them. The closing braces at the end are, in order, the grandchild's empty list, the
  // second child's list and the root's.
  EXPECT_EQ(root->debugInfoString(),
            "[exsplosion] stone: " + red + "|effect_none(0,0) | delay=0.5, super=true, subtype=bombBomb"
            ", effect=ExplosionEffect{BARRIER}|0.12, startEffect=StartEffect{SQUARE_CHILD}"
            ", spawnStone=" + green + "|effect_none(4,5), explosions= {"
            "\n    0 : [exsplosion] stone: " + blue + "|effect_none(1,0) | delay=0, effect=ExplosionEffect{NONE}|0"
            ", explosions= {}"
            "\n    1 : [exsplosion] stone: " + blue + "|effect_none(2,0) | delay=0, effect=ExplosionEffect{VERTICAL}|0"
            ", explosions= {"
            "\n    0 : [exsplosion] stone: " + red + "|effect_none(2,1) | delay=0, effect=ExplosionEffect{NONE}|0"
            ", explosions= {}}}");
}
