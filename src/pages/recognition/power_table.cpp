#include "pages/recognition/power_table.h"

namespace recognition {

// Not built yet: no unit gets the extra key.
bool addPSKeyTOVASKForGlimmarchPellowynWith(int, const std::string&) {
  return false;
}

}  // namespace recognition
