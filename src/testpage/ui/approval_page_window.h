#pragma once

#include <QWidget>

namespace veltrix {
class Field;
class FieldRegistry;
class TestPage;
} // namespace veltrix

namespace veltrix::ui {

// TBCCAF, the test page window "BCCA TEST": the pages "Overview", "Toevoer", "Afvoer", "Detail info"
// and "Save Test" of the approval tests, bound to the test page's fields. Shown and hidden through its
// field; closing it hands over to the logic, which shows the main window again.
class TestPageWindow : public QWidget {
    Q_OBJECT
public:
    explicit TestPageWindow(TestPage& page, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* overviewPage(QWidget* parent);
    QWidget* supplyPage(QWidget* parent);
    QWidget* extractionPage(QWidget* parent);
    QWidget* detailInfoPage(QWidget* parent);
    QWidget* savePage(QWidget* parent);

    TestPage& m_page;
    FieldRegistry& m_fields;
    Field& m_visible;
};

} // namespace veltrix::ui
