#include "gui/app/App.h"

int main(int argc, char **argv)
{
    return App::Starte(argc, argv);
}
