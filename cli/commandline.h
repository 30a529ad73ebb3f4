#pragma once

#include <QStringList>

#include <iosfwd>

// The program's command line: the window's calculation printed instead of the window
// (--calculate), the help and the version. It touches no window system.
class CommandLine {
public:
    static constexpr int Done = 0;
    static constexpr int OverDay = 1;
    static constexpr int Refused = 2;

    // Whether the arguments name an option of the command line; without one the window opens.
    static bool Wanted(int argc, char *argv[]);
    // Runs the command line on a QCoreApplication and returns the exit status.
    static int Run(int argc, char *argv[]);
    // Runs it for arguments, the program's name first, in the user's locale (QLocale()).
    static int Execute(const QStringList &arguments, std::ostream &out, std::ostream &err);
};
