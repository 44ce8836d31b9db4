#include "tally/saving.h"

namespace tw {

void save_month(Tally& t) {
    (void)t;
}

}  // namespace tw
