/*
 * Hands the command line to RunClient and returns its result.
 */
#include "launcher/Client.h"

int main(int argc, char** argv) {
    return xgame::RunClient(argc, argv);
}
