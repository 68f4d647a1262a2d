// Minimal stand-in for testlib, used when no real testlib.h is configured
// (TESTLIB_INCLUDE_DIR). It provides only registerGen, with the behaviour of
// testlib 0.9.12 that a generator drawing no random numbers can observe: a
// random-generator version other than 0 or 1 fails with testlib's message and
// exit status 3; otherwise the call has no visible effect.
#pragma once

#include <cstdio>
#include <cstdlib>

inline void registerGen(int argc, char* argv[], int randomGeneratorVersion) {
    (void)argc;
    (void)argv;
    if (randomGeneratorVersion < 0 || randomGeneratorVersion > 1) {
        std::fputs("FAIL Random generator version is expected to be 0 or 1.\n", stderr);
        std::exit(3);
    }
}
