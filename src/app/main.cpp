// The program's entry: the start-up entry makes the one application object, which then runs.
#include "app/game_app.h"

int main(int argc, char** argv) { return GameAppStartUp(nullptr)->run(argc, argv); }
