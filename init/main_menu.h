#pragma once
#include "init/initializer.h"

namespace tw {

// The main menu: shows itself, runs the chosen selection and shows itself
// again until TLY_INIT ends. With `create_now` (a first run) the creation
// sequence runs before the menu is first shown.
[[noreturn]] void main_menu(Initializer& in, bool create_now);

}  // namespace tw
