#include "app/windowmodule.h"
#include "cli/commandline.h"

int main(int argc, char *argv[])
{
    if (CommandLine::Wanted(argc, argv))
        return CommandLine::Run(argc, argv);
    return WindowModule::Run(argc, argv);
}
