// Where the working folders go: the command line, a clone's build, or the user's own data folder.
#include "app/folders.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

using namespace veltrix;

// Each case gives a --folder value, the executable's folder and an environment, with dir/run as
// the current directory, and expects one base folder.
TEST(Folders, TheBaseIsTheGivenFolderElseTheCloneElseTheUsersDataFolder) {
    test::TempFolder dir;
    // The CMake cache marks build as a build tree, so an executable there counts as a clone;
    // installed holds only an empty file.
    dir.write(QStringLiteral("build/CMakeCache.txt"), "# CMake cache\n");
    dir.write(QStringLiteral("installed/.keep"), "");
    const QString build = dir.file(QStringLiteral("build"));
    const QString installed = dir.file(QStringLiteral("installed"));
    const QString current = dir.file(QStringLiteral("run"));
    // Builds an environment with just HOME and XDG_DATA_HOME, leaving out either one that is
    // passed as null.
    auto env = [](const char* home, const char* dataHome) {
        QProcessEnvironment e;
        if (home) e.insert(QStringLiteral("HOME"), QLatin1String(home));
        if (dataHome) e.insert(QStringLiteral("XDG_DATA_HOME"), QLatin1String(dataHome));
        return e;
    };
    struct Case {
        QString given;
        QString executableFolder;
        QProcessEnvironment environment;
        QString base;
    };
    for (const Case& c : {
             // An absolute folder is used even for an installed program; with none given, a build
             // falls back to the current directory, an installed program to its data home, and one
             // with neither variable set to the current directory again.
             Case{QStringLiteral("/srv/site"), installed, env("/home/ann", nullptr),
                  QStringLiteral("/srv/site")},
             // A relative --folder is taken from the current directory.
             Case{QStringLiteral("site/"), build, env("/home/ann", nullptr),
                  current + QStringLiteral("/site")},
             Case{QString(), build, env("/home/ann", nullptr), current},
             Case{QString(), installed, env("/home/ann", nullptr),
                  QStringLiteral("/home/ann/.local/share/veltrix")},
             Case{QString(), installed, env("/home/bob", nullptr),
                  QStringLiteral("/home/bob/.local/share/veltrix")},
             Case{QString(), installed, env("/home/ann", "/data/ann"), QStringLiteral("/data/ann/veltrix")},
             // The XDG convention ignores a relative data home.
             Case{QString(), installed, env("/home/ann", "data"),
                  QStringLiteral("/home/ann/.local/share/veltrix")},
             Case{QString(), installed, env(nullptr, nullptr), current},
         })
        EXPECT_EQ(Folders::baseFolder(c.given, c.executableFolder, current, c.environment), c.base)
            << c.given.toStdString() << " " << c.executableFolder.toStdString();
}
