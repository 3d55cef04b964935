#pragma once

namespace veltrix::sim {

// The veltrix-sim program: serves a simulated installation on a pty, logs every frame, takes operator
// commands from stdin and, with --socket, from a local socket. Runs the event loop until "quit" and
// returns the process's exit code (2 for a scenario that cannot be read, 1 when the pty or the socket
// cannot be opened).
int runSimulator(int argc, char* argv[], const char* version);

} // namespace veltrix::sim
