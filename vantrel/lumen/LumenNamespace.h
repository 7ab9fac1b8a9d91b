#pragma once
// The map's views live in vantrel::lumen, which would hide the display
// list's ::lumen from code inside namespace vantrel; the using-directive
// lets `lumen::display::...` there still find it.
namespace lumen {}
namespace vantrel::lumen {
using namespace ::lumen;
}
