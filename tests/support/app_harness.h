#pragma once

#include "app/application.h"
#include "app/clock.h"
#include "app/dialogs.h"

#include "support/temp_folder.h"

namespace veltrix::test {

// The whole logic in a fresh working folder, on virtual time, with scripted answers to questions.
// Test fixtures derive from it next to ::testing::Test.
struct AppHarness {
    TempFolder dir;
    VirtualClock clock;
    ScriptedDialogs dialogs;
    Application app{clock, Folders::fromStart(dir.path()), dialogs};
    Session& s = app.session();
};

} // namespace veltrix::test
