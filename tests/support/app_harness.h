#pragma once

#include "app/clock.h"
#include "app/dialogs.h"
#include "app/launcher.h"
#include "shell/application.h"

#include "support/temp_folder.h"

namespace veltrix::test {

// The whole logic in a fresh working folder, on virtual time, with scripted answers to questions.
// Test fixtures derive from it next to ::testing::Test.
struct AppHarness {
    TempFolder dir;
    VirtualClock clock;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    Application app{clock, Folders::fromStart(dir.path()), dialogs, launcher};
    Session& s = app.session();
    Windows& win = app.windows();
    LinkSession& l = app.link();
};

} // namespace veltrix::test
