// A goal or boss panel action forbids every move, so only its message's
// "closeDialog" button can end it: one without is left out when the
// configuration is read, with a logged error; the rest still loads.
#include <gtest/gtest.h>

#include <string>

#include "foundation/LogWatch.h"
#include "foundation/misc/JsonCodec.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/domain/tutorial/TutorialConfig.h"
#include "vantrel/domain/tutorial/TutorialData.h"
#include "vantrel/domain/tutorial/TutorialStepData.h"

namespace {

using vantrel::domain::tutorial::TutorialConfig;

TEST(PanelRecords, APanelActionWhoseMessageCannotEndItIsLeftOutAndLogged) {
  struct Case {
    const char* type;
    const char* dialog;  // the "dialogData" member, or empty for none
    bool kept;
  };
  const Case cases[] = {
      {"actionShowRequirement", R"("dialogData":{"show":true,"buttonCallback":"closeDialog"})", true},
      {"actionShowRequirement", R"("dialogData":{"show":true})", false},
      {"actionBossRequirement", R"("dialogData":{"show":true,"buttonCallback":"other"})", false},
      {"actionBossProgress", R"("dialogData":{"show":false,"buttonCallback":"closeDialog"})", false},
      {"actionBossProgress", "", false},
      {"actionBossProgress", R"("dialogData":{"show":true,"buttonCallback":"closeDialog"})", true},
      // Other actions end by the board or the step: a message without a button is theirs to have.
      {"actionClick", R"("dialogData":{"show":true})", true},
      {"actionBoosterWandSelect", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.dialog);
    std::vector<std::string> lines;
    auto previous = foundation::setLogWatcher([&](const std::string& line) { lines.push_back(line); });
    std::string action = std::string(R"({"actionId":5,"actionType":")") + c.type + "\"";
    if (*c.dialog) action += std::string(",") + c.dialog;
    action += "}";
    const TutorialConfig config(vantrel::misc::JsonCodec::jsonDecode(
        R"([{"enable":1,"level":3,"data":{"tutorialType":"level","actions":[{"actionId":1,"actionType":"actionClick"},)" +
        action + "]}}]"));
    foundation::setLogWatcher(previous);
    ASSERT_EQ(config.listData().size(), 1u);
    const auto& actions = config.listData()[0]->stepData->actions;
    EXPECT_EQ(actions.size(), c.kept ? 2u : 1u);
    EXPECT_EQ(actions[0]->actionId, 1) << "the rest loads";
    bool logged = false;
    for (const auto& line : lines)
      logged = logged || (line.find("tutorialConfig[0].data.actions[1]") != std::string::npos &&
                          line.find("\"closeDialog\"") != std::string::npos);
    EXPECT_EQ(logged, !c.kept);
  }
}

}  // namespace
