#pragma once

#include "app/dialogs.h"
#include "app/launcher.h"
#include "app/session.h"
#include "project/project_pages.h"
#include "project/project_records.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>

namespace veltrix {

// The project as the main window holds it: clearing it, saving it to and opening it from the
// projects folder, deleting project files, and the project, report and manual file lists. Handlers
// keep the names of the controls' events. UI thread.
class ProjectController : public QObject {
    Q_OBJECT
public:
    ProjectController(Session& session, MainFrame& frame, ProjectPages& pages, Dialogs& dialogs,
                      Project& project, Launcher& launcher, QObject* parent = nullptr);

    Project& project() { return m_p; }
    StartPageModel& page() { return m_pages.start; }

    // The project differs from its file: set by every edit of it, cleared by saving; closing asks
    // to save while it is set.
    bool bProjectChanged = false;

    // Empties rooms, boxes and wet rooms and their lists (start-up, new, open, delete).
    void ClearRoomsClick();
    // Writes the project under the name in dspProjectNaam. Returns whether the file was written.
    QCoro::Task<bool> btnSaveProjectClick();
    // The checks and the overwrite question of saving, for a project of this name: the file to
    // write, or empty when refused (the reason is on the message line). A new project has no file of
    // its own yet, so any existing file of the name is asked about.
    QCoro::Task<QString> confirmProjectFile(QString name, bool newProject = false);
    // Writes the project, named as dspProjectNaam shows, to that file and chooses it in the list.
    bool writeProject(const QString& path);
    // Opens the file named in dspFileName; a name that is not a file in the projects folder does
    // nothing.
    void btnOpenProjectClick();
    // Opens the project file at this path as "Open" does; false (the project unchanged, *error saying
    // why) when it cannot be read or is no project file. A file cut off in a line opens with what it
    // holds, and the message line says it may be incomplete.
    bool openProjectFile(const QString& path, QString* error = nullptr);
    // Deletes the file named in dspFileName after asking.
    QCoro::Task<> btnDeleteProjectClick();
    void FileListBox1Click();
    // "Open manual": opens the chosen manual with the desktop's program for it.
    void BitBtn26Click();

    // Re-reads the projects (*.RF), reports and manuals (*.pdf) folders into their lists.
    void refreshFileLists();
    void setSiteNr(int nSiteNr) { m_p.nSiteNr = nSiteNr; }

    // The file in the projects folder for a name from dspFileName, or empty when the name could
    // reach outside the folder or is no file there.
    QString existingProjectFile(const QString& fileName) const;

signals:
    // The measurement pages show their first room again (new or opened project).
    void firstRoomIndexReset();
    // A project file was deleted: the expert page's device lists are emptied too.
    void deviceListsCleared();

private:
    // The project file of that name in any case of its letters, exact case first; empty if none.
    QString existingFileFor(const QString& fileName) const;
    void rebuildLists();

    Session& m_s;
    Dialogs& m_dialogs;
    Project& m_p;
    Launcher& m_launcher;
    MainFrame& m_frame;
    ProjectPages& m_pages;
    // The file this project was opened from or last saved to: saving over it is no overwrite of
    // another project.
    QString m_currentFile;
};

} // namespace veltrix
