#pragma once

#include <string>

#include "machine/machine_types.h"

// A register as the register window shows it: four hexadecimal digits, or FR (number 6) as its
// bits 2, 1 and 0.
std::string RegisterText(int number, TWord value);
