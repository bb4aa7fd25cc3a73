#include "core/RunLinks.h"

namespace runLinks {

// The factory has not landed: the level starts in the play view.
void openFactory(bool) {}

}  // namespace runLinks
