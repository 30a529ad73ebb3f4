#pragma once

// Ends a program whose windows are gone. On Wayland it leaves without Qt's teardown of the
// connection to the compositor, where Qt 6.4's two Wayland event threads can wait on each other
// for ever; the compositor frees what the program held once the connection closes.
class PlatformExit {
public:
    // Returns the status elsewhere; on Wayland the process ends here with it.
    static int Finish(int status);
};
