/*
 * Passes the arguments on without the program's name.
 */
#include "playtest/CommandLine.h"

int main(int count, char** words) { return mippo::playtest::runCommandLine({words + 1, words + count}); }
