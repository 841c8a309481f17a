#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "machine/machine_types.h"

// The 17 port bits as --port-input and a test file's port-input write them: 4 hexadecimal digits
// (either case) for bits 0 to 15, bit 0 being the most significant as GR0 reads it, then ":0" or
// ":1" for the parity bit. "0003:1" sets bits 14, 15 and the parity bit.
std::optional<TPortBits> ParsePortBits(std::string_view text);

// The port bits as the JSON result shows them: 16 characters 0 or 1 for bits 0 to 15, ":" and
// the parity bit.
std::string FormatPortBits(const TPortBits& bits);
