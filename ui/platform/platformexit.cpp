#include "ui/platform/platformexit.h"

#include "ui/platform/platform.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

int PlatformExit::Finish(int status)
{
    if (!Platform::OnWayland())
        return status;
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}
