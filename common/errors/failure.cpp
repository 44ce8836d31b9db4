/*
 * Maps each failure kind to its number; the switch has no default, so compilers can warn when a
 * new kind is not handled.
 */
#include "common/errors/failure.h"

namespace tw {

int failure_number(FailureKind kind) {
    switch (kind) {
        case FailureKind::FileNotFound:
            return 53;
        case FailureKind::WriteProtected:
            return 70;
        case FailureKind::Overflow:
            return 6;
        case FailureKind::PastEnd:
            return 62;
        case FailureKind::InvalidArgument:
            return 5;
        case FailureKind::Other:
            return 57;
    }
    return 57;
}

}  // namespace tw
