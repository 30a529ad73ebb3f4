#include "ui/platformexit.h"

#include "ui/windowactivation.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

int PlatformExit::Finish(int status)
{
    if (!WindowActivation::OnWayland())
        return status;
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}
