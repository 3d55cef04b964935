#include "app/session.h"

namespace veltrix {

Session::Session(Clock& clock_, const Folders& folders_, QObject* parent)
    : QObject(parent), clock(clock_), seq(clock_), folders(folders_), settings(folders_.settingsFile()),
      message(frame.Message) {}

} // namespace veltrix
