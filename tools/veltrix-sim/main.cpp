// veltrix-sim: a simulated radio module and its devices on a pty, for the program and its tests.
#include "sim/sim_program.h"

int main(int argc, char* argv[]) {
    return veltrix::sim::runSimulator(argc, argv, VELTRIX_VERSION);
}
