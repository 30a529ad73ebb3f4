#pragma once

// The window module's entry point: the module defines it, and the program, once it has loaded
// the module, looks it up by WindowEntryName. Both names are here, side by side.
extern "C" int ZmrWindowMain(int argc, char *argv[]);

inline constexpr const char *WindowEntryName = "ZmrWindowMain";
