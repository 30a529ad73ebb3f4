#include "tests/support/testlocale.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

namespace fs = std::filesystem;

// A folder for this run's locales, removed when the test ends.
struct RunFolder {
    fs::path path = fs::temp_directory_path() / ("zmr-test-locales-" + std::to_string(getpid()));
    ~RunFolder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

// Runs localedef -i language -f charset into, its arguments passed as they are, through no shell.
void MakeLocale(const std::string &locale, const fs::path &into)
{
    const std::size_t dot = locale.find('.');
    std::string language = locale.substr(0, dot);
    std::string charset = dot == std::string::npos ? std::string() : locale.substr(dot + 1);
    std::string program = "localedef", i = "-i", f = "-f", target = into.string();
    char *argv[] = {program.data(), i.data(), language.data(), f.data(), charset.data(), target.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "localedef", nullptr, nullptr, argv, environ) != 0)
        return;
    int status = 0;
    waitpid(child, &status, 0);
}

} // namespace
#endif

bool TestLocale::Set(const char *name)
{
#ifdef __EMSCRIPTEN__
    // WebAssembly's C library takes any locale name and gives it the conventions of "C": only its
    // own locales are what they say, and there are no processes to make others.
    const std::string_view own(name);
    return (own == "C" || own == "C.UTF-8" || own == "POSIX") && std::setlocale(LC_ALL, name);
#else
    if (std::setlocale(LC_ALL, name))
        return true;
    // The build names a folder where a locale, once made, stays for later runs (ZMR_TEST_LOCALES);
    // without it, a folder for this run. The C library looks into it on every later setlocale.
    static RunFolder temporary;
    const char *kept = std::getenv("ZMR_TEST_LOCALES");
    const fs::path folder = kept && *kept ? fs::path(kept) : temporary.path;
    // A folder of its own for each locale: the C library remembers a locale it did not find in a
    // folder it looked in.
    const std::string locale(name);
    const fs::path own = folder / locale;
    std::error_code error;
    if (!fs::exists(own, error)) {
        // Made beside it and then renamed, so that a test running at the same time never reads
        // it half made.
        const fs::path making = own.string() + ".making-" + std::to_string(getpid());
        fs::create_directories(making, error);
        // localedef also fails for mere warnings about its sources; setlocale tells below whether
        // it made the locale.
        MakeLocale(locale, making / locale);
        fs::rename(making, own, error);
        if (error)
            fs::remove_all(making, error);
    }
    std::string path = own.string();
    if (const char *before = std::getenv("LOCPATH"); before && *before)
        path += std::string(":") + before;
    setenv("LOCPATH", path.c_str(), 1);
    if (std::setlocale(LC_ALL, name))
        return true;
    // Made wrong: the next run tries again.
    fs::remove_all(own, error);
    return false;
#endif
}
