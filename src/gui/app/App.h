#pragma once

// The application object: start-up, event loop and shutdown.
namespace App {

int Starte(int argc, char **argv);

} // namespace App
