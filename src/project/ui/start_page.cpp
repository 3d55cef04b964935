/*
 * Builds the wizard's Start page as a column of five group boxes: open a project, name a new one,
 * scan site numbers, pick a country code, and manuals with the language choice. Each panel
 * function creates its box under the page and fills it with controls whose object names are what
 * the main window's fields bind to, so those strings must stay as they are. buildStartPage stacks
 * the panels in that order. It then hooks the project-name panel's visibility so that the name
 * edit takes the keyboard when the panel is shown.
 */
#include "project/ui/start_page.h"

#include "project/project_pages.h"

#include "app/field.h"
#include "app/ui/widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltrix::ui {

namespace {

// Creates the group box that holds one Start panel. Its object name is the panel's binding name,
// and the shared minimum width keeps the stacked column at least 420 pixels wide.
QGroupBox* panel(const QString& name, const QString& title, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setMinimumWidth(420);
    return box;
}

// The project chooser has the file list, the chosen file's name beneath it, and a button row. The
// stretch keeps open and Delete on the left and pushes New project to the right.
QWidget* openProjectPanel(QWidget* parent) {
    auto* p = panel(QStringLiteral("pOpenProject"), QStringLiteral("Projects"), parent);
    auto* layout = new QVBoxLayout(p);
    auto* list = named<QListWidget>(QStringLiteral("FileListBox1"), p);
    list->setMinimumHeight(160);
    layout->addWidget(list);
    auto* fileName = named<QLineEdit>(QStringLiteral("dspFileName"), p);
    fileName->setAccessibleName(QStringLiteral("File name"));
    layout->addWidget(fileName);
    auto* row = new QHBoxLayout;
    row->addWidget(withMnemonic(button(QStringLiteral("btnOpenProject"), QStringLiteral("open"), p)));
    row->addWidget(button(QStringLiteral("btnDeleteProject"), QStringLiteral("Delete"), p));
    row->addStretch(1);
    row->addWidget(
        withMnemonic(button(QStringLiteral("btnStartNewProject"), QStringLiteral("New project"), p)));
    layout->addLayout(row);
    return p;
}

// Besides returning the panel, this hands the name edit back through nameEdit, which
// buildStartPage needs for its focus connection.
QWidget* projectNamePanel(QWidget* parent, QLineEdit*& nameEdit) {
    auto* p = panel(QStringLiteral("pProjectName"), QString(), parent);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(new QLabel(QStringLiteral("Enter the project name"), p));
    nameEdit = named<QLineEdit>(QStringLiteral("dspProjectName"), p);
    layout->addWidget(nameEdit);
    auto* row = new QHBoxLayout;
    row->addWidget(withMnemonic(button(QStringLiteral("BitBtn50"), QStringLiteral("Return"), p)));
    row->addStretch(1);
    row->addWidget(
        withMnemonic(button(QStringLiteral("btnNextProjectStep"), QStringLiteral("Next step"), p)));
    layout->addLayout(row);
    return p;
}

QWidget* scanPanel(QWidget* parent) {
    auto* p = panel(QStringLiteral("pScanSiteNumbers"), QString(), parent);
    auto* layout = new QGridLayout(p);
    layout->addWidget(new QLabel(QStringLiteral("Site numbers in use"), p), 0, 0);
    auto* list = named<QListWidget>(QStringLiteral("SiteNrsInUse2"), p);
    list->setMinimumHeight(120);
    // The list spans rows 1 to 3 of column 0, so the suggested-number label, its edit and the scan
    // button stack beside it in column 1.
    layout->addWidget(list, 1, 0, 3, 1);
    layout->addWidget(new QLabel(QStringLiteral("First available site number : "), p), 0, 1);
    layout->addWidget(named<QLineEdit>(QStringLiteral("dspSugestedSiteNr"), p), 1, 1);
    layout->addWidget(
        button(QStringLiteral("btnScanSiteNumbers2"), QStringLiteral("scanning for sitenumbers"), p), 2, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(button(QStringLiteral("btnPrevious"), QStringLiteral("previous"), p));
    row->addStretch(1);
    row->addWidget(withMnemonic(button(QStringLiteral("btnScanDone"), QStringLiteral("Next step"), p)));
    // The previous and next buttons take row 4 across both columns, below the list and the scan
    // controls.
    layout->addLayout(row, 4, 0, 1, 2);
    return p;
}

QWidget* countryPanel(QWidget* parent) {
    auto* p = panel(QStringLiteral("pCountryCode"), QString(), parent);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(new QLabel(QStringLiteral("Select country code"), p));
    auto* countries = new QHBoxLayout;
    // The country "panels" are large clickable areas that turn lime when chosen.
    for (const auto& [name, caption] :
         {std::pair{QStringLiteral("Belgium"), QStringLiteral("Belgium")},
          std::pair{QStringLiteral("Netherlands"), QStringLiteral("Netherlands")}}) {
        // Each country button's object name is the country itself; that name is what its field
        // binds to.
        auto* b = button(name, caption, p);
        b->setMinimumSize(140, 80);
        countries->addWidget(b);
    }
    layout->addLayout(countries);
    auto* row = new QHBoxLayout;
    row->addWidget(withMnemonic(button(QStringLiteral("BitBtn53"), QStringLiteral("Return"), p)));
    row->addStretch(1);
    row->addWidget(withMnemonic(button(QStringLiteral("btnCountryNext"), QStringLiteral("Next step"), p)));
    layout->addLayout(row);
    return p;
}

QWidget* manualsPanel(QWidget* parent) {
    auto* p = panel(QStringLiteral("pManuals"), QStringLiteral("Manuals"), parent);
    auto* layout = new QVBoxLayout(p);
    auto* list = named<QListWidget>(QStringLiteral("FileListBox3"), p);
    list->setMinimumHeight(100);
    layout->addWidget(list);
    auto* row = new QHBoxLayout;
    row->addWidget(button(QStringLiteral("BitBtn26"), QStringLiteral("Open manual"), p));
    row->addWidget(button(QStringLiteral("BitBtn65"), QStringLiteral("Info about the software"), p));
    row->addWidget(
        button(QStringLiteral("btnInstructionVideo"), QStringLiteral("Software instruction video"), p));
    layout->addLayout(row);
    // The language of the windows, chosen where a technician starts.
    auto* language = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Language"), p);
    auto* choice = named<QComboBox>(QStringLiteral("cbxLanguage"), p);
    // Ties the label to the combo box it names, so the two are treated as one labelled control.
    label->setBuddy(choice);
    language->addWidget(label);
    language->addWidget(choice);
    language->addStretch(1);
    layout->addLayout(language);
    return p;
}

} // namespace

// Does nothing without a page. The panels are added top to bottom, and the final stretch holds
// them at the top when the page is taller than they are.
void buildStartPage(QWidget* page, StartPageModel& model) {
    if (!page) return;
    auto* layout = new QVBoxLayout(page);
    // projectNamePanel fills this in. The lambda below captures it by value, so the connection
    // must be made after that call.
    QLineEdit* nameEdit = nullptr;
    layout->addWidget(openProjectPanel(page));
    layout->addWidget(projectNamePanel(page, nameEdit));
    layout->addWidget(scanPanel(page));
    layout->addWidget(countryPanel(page));
    layout->addWidget(manualsPanel(page));
    layout->addStretch(1);
    // Naming a new project starts with the keyboard in the name edit.
    QObject::connect(&model.pProjectName, &Field::visibleChanged, nameEdit, [nameEdit](bool visible) {
        // Only the showing is handled here; hiding is left to the binding. Because the edit is the
        // context object, Qt ends the connection when the edit is destroyed.
        if (!visible) return;
        // This runs before the binding shows the panel: show it first so that
        // the edit can take the focus.
        nameEdit->parentWidget()->setVisible(true);
        nameEdit->setFocus();
    });
}

} // namespace veltrix::ui
