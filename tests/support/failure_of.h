#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "common/errors/failure.h"

namespace tw::test {

// The ProgramFailure that f throws; a test failure when it throws none.
inline ProgramFailure failure_of(const std::function<void()>& f) {
    try {
        f();
    } catch (const ProgramFailure& e) {
        return e;
    }
    ADD_FAILURE() << "no failure";
    return ProgramFailure(FailureKind::Other, Where::Unknown, "");
}

}  // namespace tw::test
