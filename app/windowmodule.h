#pragma once

// Loads the window's module and runs it. The window lives in a module of its own so that the
// command line starts without loading the widget libraries.
class WindowModule {
public:
    // Opens the window and returns the program's exit status when it closes.
    static int Run(int argc, char *argv[]);
};
