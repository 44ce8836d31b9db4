#pragma once
#include "init/initializer.h"

namespace tw {

// The colour chart with the foreground and background questions (read
// with the plain line entry); the colours apply at once and the screen is
// left clear.
void choose_colours(Initializer& in);

}  // namespace tw
