/*
 * Takes a line of text and drops it.
 */
#include "game/core/PrintWrapper.h"

void PrintWrapper::Print(const std::string&) {}
