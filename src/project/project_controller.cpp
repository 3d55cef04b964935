/*
 * Connects the start page and frame buttons to handlers that clear, save, open and delete projects
 * and refresh the project, report and manual lists. Saving runs confirmProjectFile and then
 * writeProject, which rereads the lists and selects the saved file. Opening runs
 * existingProjectFile and then openProjectFile, which loads and parses the file, clears the old
 * project, reads the records and rebuilds the room, box and wet-room lists. m_currentFile records
 * the file the project came from or was saved to; confirmProjectFile compares against it,
 * ClearRoomsClick empties it, and opening or saving sets it again.
 */
#include "project/project_controller.h"

#include "project/project_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace veltrix {

namespace {

QStringList filesIn(const QString& folder, const QString& mask) {
    // The lists match their masks without regard to case, as the folders may come from Windows.
    QDir dir(folder);
    dir.setNameFilters({mask});
    dir.setFilter(QDir::Files);
    // Ignoring case sorts "a.RF" and "B.RF" alphabetically instead of putting upper case first.
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    // Bare file names, not paths: callers prepend the folder themselves. A folder that does not
    // exist gives an empty list.
    return dir.entryList();
}

// Fills a list field, keeping the chosen entry when it is still there.
void fillList(Field& list, const QStringList& items, const QString& select = {}) {
    // Read before setItems replaces the list, so the old choice can be looked up in the new items.
    const QString current = select.isEmpty() ? list.currentItem() : select;
    list.setItems(items);
    // indexOf gives -1 when the entry is gone. For example, "Flat.RF" chosen but deleted since
    // then passes -1.
    list.setIndex(int(items.indexOf(current)));
}

} // namespace

ProjectController::ProjectController(Session& session, MainFrame& frame, ProjectPages& pages,
                                     Dialogs& dialogs, Project& project, Launcher& launcher, QObject* parent)
    : QObject(parent), m_s(session), m_dialogs(dialogs), m_p(project), m_launcher(launcher), m_frame(frame),
      m_pages(pages) {
    StartPageModel& page = m_pages.start;
    page.dspFileName.setText(QStringLiteral("*.RF"));
    page.on(page.ClearRooms, Event::Click, [this]() { ClearRoomsClick(); });
    // Save and delete wait on dialogs as coroutines, so they go to the session's task list under
    // their handler names. The other handlers run directly.
    frame.on(frame.btnSaveProject, Event::Click,
             [this]() { m_s.tasks.spawn(QStringLiteral("btnSaveProjectClick"), btnSaveProjectClick()); });
    page.on(page.btnOpenProject, Event::Click, [this]() { btnOpenProjectClick(); });
    page.on(page.btnDeleteProject, Event::Click,
            [this]() { m_s.tasks.spawn(QStringLiteral("btnDeleteProjectClick"), btnDeleteProjectClick()); });
    page.on(page.FileListBox1, Event::Click, [this]() { FileListBox1Click(); });
    page.on(page.BitBtn26, Event::Click, [this]() { BitBtn26Click(); });
}

// Clearing m_currentFile means a later save under any existing name asks first, because that file
// can no longer equal the empty current file.
void ProjectController::ClearRoomsClick() {
    m_pages.rooms.Rooms.setItems({});
    m_pages.rooms.pRoom.setVisible(false);
    m_pages.boxes.RoomListExh.setItems({});
    m_pages.boxes.ExhBoxes.setItems({});
    m_pages.valves.exvalves.setItems({});
    m_p.clearRooms();
    m_currentFile.clear();
}

QString ProjectController::existingFileFor(const QString& fileName) const {
    const QString& folder = m_s.folders.sProjectFolder;
    // The exact name is tried first, so the usual case needs no folder listing.
    if (QFileInfo::exists(folder + fileName)) return folder + fileName;
    // Names differ in case only on a folder copied from Windows or typed differently: that file is
    // the one asked about, and the one replaced.
    const QStringList entries = QDir(folder).entryList(QDir::Files, QDir::Name);
    // The listing is sorted by name, so if several files differ only in case, the first in that
    // order is the one returned.
    for (const QString& entry : entries)
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0) return folder + entry;
    return {};
}

QCoro::Task<QString> ProjectController::confirmProjectFile(QString name, bool newProject) {
    if (name.isEmpty()) {
        m_s.message.error(QStringLiteral("Please enter a filename"));
        co_return QString();
    }
    if (const QString why = projectNameProblem(name); !why.isEmpty()) {
        // The reason first: a long name would push it out of sight.
        m_s.message.error(QStringLiteral("Project name ") + why +
                          QStringLiteral(": can not be used as a file name, nothing saved"));
        co_return QString();
    }
    // projectFileName adds ".RF" unless the name already contains it: "Flat" becomes "Flat.RF".
    const QString fileName = projectFileName(name);
    const QString existing = existingFileFor(fileName);
    // Ask whenever another project's file would be replaced, whether or not the typed name carries
    // the extension; saving over the project's own file asks nothing, but a new project has none.
    if (!existing.isEmpty() && (newProject || existing != m_currentFile)) {
        const bool overwrite = co_await m_dialogs.askYesNo(
            QStringLiteral("Filename exists, do you want to overwrite"), QStringLiteral("attention!!"));
        if (!overwrite) {
            m_s.message.attention(QStringLiteral("Enter a different filename"));
            co_return QString();
        }
    }
    // Returning the found path means a file named "flat.RF" is replaced in place rather than a
    // second "Flat.RF" being written beside it.
    co_return existing.isEmpty() ? m_s.folders.sProjectFolder + fileName : existing;
}

bool ProjectController::writeProject(const QString& path) {
    const QString fileName = QFileInfo(path).fileName();
    ProjectFileTexts texts;
    texts.projectName = m_frame.dspProjectNaam.text();
    // The texts are taken in the order fields() returns them. writeProjectFile pairs them by
    // position with generalInfoKeys.
    for (const Field* info : m_pages.generalInfo.fields())
        texts.generalInfo << info->text();
    if (!writeProjectFile(m_p, texts).save(path)) {
        // The project stays marked as changed, so the close question still offers to save it.
        m_s.message.error(QStringLiteral("ERROR project file could not be written: ") + fileName);
        return false;
    }
    // These steps run only after a successful write, so a failed save leaves the current file and
    // the lists as they were.
    bProjectChanged = false;
    m_currentFile = path;
    // Rereading the folder first puts a newly created file into the list before it is selected by
    // name.
    refreshFileLists();
    fillList(m_pages.start.FileListBox1, m_pages.start.FileListBox1.items(), fileName);
    // Saving is otherwise silent, and an older error on the line would read as if it had failed.
    m_s.message.success(QStringLiteral("Project saved: ") + fileName);
    return true;
}

QCoro::Task<bool> ProjectController::btnSaveProjectClick() {
    const QString name = m_frame.dspProjectNaam.text();
    // Copying the name to dspFileName points the Open and Delete buttons at the file being saved.
    m_pages.start.dspFileName.setText(name);
    const QString path = co_await confirmProjectFile(name);
    // Short-circuit: writeProject runs only when confirmProjectFile returned a path.
    co_return !path.isEmpty() && writeProject(path);
}

QString ProjectController::existingProjectFile(const QString& fileName) const {
    // Names that could leave the folder are rejected before they are joined to it.
    if (fileName.isEmpty() || !unsafeNameReason(fileName).isEmpty()) return {};
    const QString path = m_s.folders.sProjectFolder + fileName;
    // isFile rejects both missing names and folders.
    return QFileInfo(path).isFile() ? path : QString();
}

void ProjectController::btnOpenProjectClick() {
    const QString path = existingProjectFile(m_pages.start.dspFileName.text());
    if (path.isEmpty()) return;
    QString why;
    // loadProjectFile fills why when the file cannot be opened, is too large or holds no project
    // section.
    if (!openProjectFile(path, &why))
        m_s.message.error(QStringLiteral("ERROR project file could not be read: ") +
                          m_pages.start.dspFileName.text() + QStringLiteral(" (") + why + QLatin1Char(')'));
}

bool ProjectController::openProjectFile(const QString& path, QString* error) {
    const std::optional<IniFile> file = loadProjectFile(path, error);
    // Not readable: the project in memory stays as it is.
    if (!file) return false;
    // Emitted before the records change, so the measurement pages go back to their first room for
    // the new project.
    emit firstRoomIndexReset();
    // This also clears m_currentFile, which is set to path again below.
    ClearRoomsClick();
    const ProjectFileTexts texts = readProjectFile(*file, m_p);
    m_p.closeGaps();
    m_currentFile = path;

    m_frame.dspProjectNaam.setText(texts.projectName);
    // siteText is set only when a unit with a serial number was read; otherwise the site filter
    // keeps its text.
    if (texts.siteText) m_frame.SiteFilter.setText(*texts.siteText);
    const auto info = m_pages.generalInfo.fields();
    for (std::size_t i = 0; i < info.size(); ++i)
        info[i]->setText(texts.generalInfo.value(qsizetype(i)));
    rebuildLists();

    m_frame.CountrycodeSelection.setIndex(m_p.nCountryCode);
    m_pages.rooms.pRoom.setVisible(false);
    m_pages.start.pOpenProject.setVisible(true);
    m_pages.start.btnStartNewProject.setVisible(true);
    m_pages.start.pManuals.setVisible(true);
    m_frame.Wizzard.setIndex(1);
    // The check comes after a successful load: a cut-off file still opens with what it holds, and
    // only the message warns.
    if (projectFileCutOff(path))
        m_s.message.error(
            QStringLiteral("Project file ends in the middle of a line and may be incomplete: ") +
            QFileInfo(path).fileName());
    return true;
}

void ProjectController::rebuildLists() {
    QStringList boxes, rooms, wetRooms;
    for (int k = 0; k < kBoxesUsed; ++k)
        if (!m_p.ExhBox[k].sSerialNr.isEmpty()) boxes << QStringLiteral("EXH-Box ") + QString::number(k + 1);
    for (int i = 0; i < kRoomsUsed; ++i)
        if (!m_p.Ruimte[i].sRuimteNaam.isEmpty()) rooms << m_p.Ruimte[i].sRuimteNaam;
    for (int w = 0; w < kRoomsUsed; ++w)
        if (!m_p.ValveRoom[w].sRuimteNaam.isEmpty()) wetRooms << m_p.ValveRoom[w].sRuimteNaam;
    m_pages.boxes.ExhBoxes.setItems(boxes);
    m_pages.rooms.Rooms.setItems(rooms);
    m_pages.valves.exvalves.setItems(wetRooms);
}

QCoro::Task<> ProjectController::btnDeleteProjectClick() {
    const QString fileName = m_pages.start.dspFileName.text();
    const QString path = existingProjectFile(fileName);
    if (path.isEmpty()) co_return;
    // The question names the file: the entry may have been chosen with the arrow keys.
    const bool remove = co_await m_dialogs.askYesNo(QStringLiteral("Do you want to delete the projectfile ") +
                                                        fileName + QLatin1Char('?'),
                                                    QStringLiteral("Attention0"));
    if (!remove) co_return;
    // A failed removal leaves the lists and the project in memory as they are.
    if (!QFile::remove(path)) {
        m_s.message.error(QStringLiteral("ERROR project file could not be deleted: ") + fileName);
        co_return;
    }
    refreshFileLists();
    emit deviceListsCleared();
    // The project in memory is cleared whichever file was deleted.
    ClearRoomsClick();
}

void ProjectController::FileListBox1Click() {
    Field& list = m_pages.start.FileListBox1;
    // An index below 0 means nothing is chosen, and dspFileName keeps its text.
    if (list.index() >= 0) m_pages.start.dspFileName.setText(list.currentItem());
}

void ProjectController::BitBtn26Click() {
    // Manuals are copied into the folder while the program runs: the list shows what is there now.
    refreshFileLists();
    Field& list = m_pages.start.FileListBox3;
    if (list.items().isEmpty()) {
        m_s.message.attention(QStringLiteral("No manual found: put the manuals (PDF files) in ") +
                              m_s.folders.sManualFolder);
        return;
    }
    const QString manual = list.currentItem();
    // The unsafe-name check comes before the name is joined to the manuals folder.
    if (manual.isEmpty() || !unsafeNameReason(manual).isEmpty()) {
        m_s.message.attention(QStringLiteral("Choose a manual in the list, then press Open manual"));
        return;
    }
    if (!m_launcher.openFile(m_s.folders.sManualFolder + manual))
        m_s.message.error(QStringLiteral("No program could open ") + manual);
}

// fillList keeps each list's chosen entry when it is still in the folder.
void ProjectController::refreshFileLists() {
    fillList(m_pages.start.FileListBox1, filesIn(m_s.folders.sProjectFolder, QStringLiteral("*.RF")));
    fillList(m_pages.start.FileListBox2, filesIn(m_s.folders.sReportFolder, QStringLiteral("*.pdf")));
    fillList(m_pages.start.FileListBox3, filesIn(m_s.folders.sManualFolder, QStringLiteral("*.pdf")));
}

} // namespace veltrix
