/*
 * Hands the command line to app::Starte and returns its result.
 */
#include "gui/app/App.h"

int main(int argc, char **argv)
{
    return app::Starte(argc, argv);
}
