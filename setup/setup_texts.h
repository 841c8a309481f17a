#pragma once

// The setup dialog's caption, which also titles its warning.
inline constexpr char kSetupCaption[] = "Tsumiki for Windows Setup";
