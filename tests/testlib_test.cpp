// The one testlib call the generator makes: registerGen refuses a random
// generator version other than 0 or 1 with testlib's message and status 3.
#include <gtest/gtest.h>

#include "testlib.h"

namespace {

TEST(TestlibRegisterGen, RefusesUnknownGeneratorVersion) {
    char name[] = "side_sum_gen";
    char* argv[] = {name, nullptr};
    EXPECT_EXIT(registerGen(1, argv, 2), testing::ExitedWithCode(3),
                "FAIL Random generator version is expected to be 0 or 1\\.");
}

}  // namespace
