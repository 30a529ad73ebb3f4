#pragma once

// A C library locale for a test: the system's own where it is installed, else made from the
// locales package's sources by localedef into a folder of the test's that LOCPATH names, so that
// a test under another decimal point runs on every machine, not only where that locale was made.
class TestLocale {
public:
    // Sets every category to name (for instance "de_DE.UTF-8"), as setlocale(LC_ALL, name) does;
    // false when the locale is neither there nor can be made.
    [[nodiscard]] static bool Set(const char *name);
};
