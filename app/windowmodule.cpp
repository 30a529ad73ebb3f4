#include "app/windowmodule.h"

#include "app/windowentry.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

// The module's file name, as the build makes it.
constexpr const char *ModuleName = ZMR_WINDOW_MODULE;

} // namespace

int WindowModule::Run(int argc, char *argv[])
{
    std::error_code error;
    const std::filesystem::path programDir = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    // Only ever a module at an absolute place: a relative one would be searched for in the
    // library path or the current folder, where anyone could put one.
    if (error || !programDir.is_absolute()) {
        std::fprintf(stderr, "zmr-battery-life: cannot find the program's own folder to load the window from\n");
        return 1;
    }
    // Beside the program in the build tree; in its own folder under lib when installed.
    for (const std::filesystem::path &path :
         {programDir / ModuleName, programDir / ZMR_WINDOW_MODULE_FROM_PROGRAM / ModuleName}) {
        void *module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (!module)
            continue;
        if (auto *entry = reinterpret_cast<int (*)(int, char **)>(dlsym(module, WindowEntryName)))
            return entry(argc, argv);
    }
    const char *why = dlerror();
    std::fprintf(stderr, "zmr-battery-life: cannot load the window: %s\n", why ? why : ModuleName);
    return 1;
}
