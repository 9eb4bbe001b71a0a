/*
 * Starts the program by passing the arguments to gui::runCommandLine and returning its exit code.
 */
#include "gui/commandline.h"

int main(int argc, char **argv)
{
    return gui::runCommandLine(argc, argv);
}
