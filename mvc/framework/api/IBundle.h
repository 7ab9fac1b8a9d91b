#pragma once
#include "mvc/framework/api/IExtension.h"

namespace mvc::framework::api {

// An extension that installs a set of others.
class IBundle : public IExtension {};

}  // namespace mvc::framework::api
