#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPdfDocument>
#include <QString>
#include <QWidget>

class QLabel;
class QPdfView;
class QPushButton;

namespace veltrix::ui {

// The window "Report preview": shows a prepared report (its PDF bytes) page by page, zooms, prints it
// and saves it as PDF. What it saves is the bytes it shows, unchanged, so that the file is exactly
// what the auditor looked at. Opens itself and the dialogs it uses without a nested event loop. UI
// thread.
class ReportPreview : public QWidget {
    Q_OBJECT
public:
    // saveFolder is where "Save as PDF" starts, with suggestedName as the proposed file.
    ReportPreview(const QByteArray& pdf, const QString& suggestedName, const QString& saveFolder,
                  QWidget* parent = nullptr);

    int pageCount() const { return m_document.pageCount(); }
    // Counted from 0.
    int currentPage() const;
    void goToPage(int page);
    // Writes the shown report to the file in one step; false when it could not be written.
    bool saveTo(const QString& path) const;
    // The path "Save as PDF" proposes.
    QString proposedPath() const;

private:
    void showPageNumber();
    void zoomBy(double factor);
    void print();
    void saveAs();

    const QByteArray m_pdf;
    QString m_suggestedName;
    QString m_saveFolder;
    QBuffer m_buffer;
    QPdfDocument m_document;
    QPdfView* m_view = nullptr;
    QLabel* m_pageNumber = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
};

} // namespace veltrix::ui
