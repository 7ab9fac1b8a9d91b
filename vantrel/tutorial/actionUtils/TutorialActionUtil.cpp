#include "vantrel/tutorial/actionUtils/TutorialActionUtil.h"

namespace vantrel::tutorial::actionUtils {

TutorialActionUtil::~TutorialActionUtil() = default;

void TutorialActionUtil::execute(const Callback&) {}

}  // namespace vantrel::tutorial::actionUtils
