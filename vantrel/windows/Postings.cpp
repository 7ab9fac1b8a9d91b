/*
 * Turns a won level into a translated wall post and reports both the player's consent and the
 * network's success to analytics.
 */
#include "vantrel/windows/Postings.h"

#include "foundation/Value.h"
#include "vantrel/analytics/Analytics.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/social/ISocialApi.h"
#include "vantrel/social/PostingTranslation.h"
#include "vantrel/social/SocialApi.h"

namespace vantrel::windows {

Postings* Postings::getInstance() {
  static Postings instance;
  return &instance;
}

void Postings::postWinLevel(const std::shared_ptr<domain::UserLevel>& record, int score, const std::string& area,
                            bool bossLevel, const std::string& source) {
  // Counted before the network is looked up, so consent is recorded even when there is none to
  // post to.
  analytics::Analytics::trackDesign("Viral:WinLevelWallPost:Agree", 1, area);
  auto* social = social::SocialApi::getInstance();
  if (!social) return;
  foundation::Value params = foundation::Value::map();
  // A missing record gives an empty level name and the post still goes out.
  params.set("level", record ? record->name() : std::string());
  params.set("score", score);
  params.set("source", source);
  const social::PostingTranslation text(bossLevel ? WIN_BOSS_LEVEL_KEY : WIN_LEVEL_KEY, params);
  // The area is captured by value because the answer may come after this call has returned.
  social->postWall(text, WIN_LEVEL_PICTURE, [area](const std::string& result) {
    if (result == social::ISocialApi::POST_SUCCESS)
      analytics::Analytics::trackDesign("Viral:WinLevelWallPost:Success", 1, area);
  });
}

}  // namespace vantrel::windows
