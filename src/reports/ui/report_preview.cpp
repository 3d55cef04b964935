/*
 * Shows a finished report's PDF bytes in a window of its own, where the user pages through it,
 * zooms, prints or saves it. The constructor loads the document from a buffer over the held bytes
 * and builds the toolbar and a multi-page view. It then wires the buttons and shortcuts to
 * goToPage, zoomBy, print and saveAs. The view's page navigator holds the current page, and
 * showPageNumber reads it for the caption and the paging buttons. Saving writes the held bytes
 * unchanged; printing renders each chosen page to an image and scales it onto the sheet.
 */
#include "reports/ui/report_preview.h"

#include "app/language.h"
#include "app/ui/button_keys.h"
#include "app/ui/window_placement.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace veltrix::ui {

namespace {

// Each zoom-in multiplies the scale by 1.25 and each zoom-out divides it by 1.25, kept between
// 0.25 and 5.
constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 5.0;
// Pages are printed as images of at most this resolution: sharp on paper, bounded in memory.
constexpr int kMaxPrintDpi = 300;
// PDF page sizes come in points, 72 per inch. At 300 dpi an A4 page of 595 by 842 points renders
// as 2479 by 3508 pixels.
constexpr double kPointsPerInch = 72.0;

QPushButton* toolButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// A notice opened window-modal without waiting for it.
void notice(QWidget* parent, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Report preview"), text, QMessageBox::Ok,
                                parent);
    // The box deletes itself on closing, since open() returns at once and nothing else keeps it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace

ReportPreview::ReportPreview(const QByteArray& pdf, const QString& suggestedName, const QString& saveFolder,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), m_pdf(pdf), m_suggestedName(suggestedName), m_saveFolder(saveFolder) {
    setWindowTitle(QStringLiteral("Report preview"));
    setAttribute(Qt::WA_DeleteOnClose);
    WindowPlacement::manage(this, QStringLiteral("ReportPreview"), QSize(900, 1000));

    // The document reads from the bytes in place; the buffer lives as long as the document.
    m_buffer.setData(m_pdf);
    m_buffer.open(QIODevice::ReadOnly);
    m_document.load(&m_buffer);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    // Each button has its Alt+letter.
    m_previous = toolButton(QStringLiteral("previewPrevious"), QStringLiteral("&Previous page"), this);
    m_next = toolButton(QStringLiteral("previewNext"), QStringLiteral("&Next page"), this);
    m_pageNumber = new QLabel(this);
    m_pageNumber->setObjectName(QStringLiteral("previewPageNumber"));
    auto* zoomIn = toolButton(QStringLiteral("previewZoomIn"), QStringLiteral("Zoom &in"), this);
    auto* zoomOut = toolButton(QStringLiteral("previewZoomOut"), QStringLiteral("Zoom &out"), this);
    auto* fitWidth = toolButton(QStringLiteral("previewFitWidth"), QStringLiteral("&Fit width"), this);
    auto* print = toolButton(QStringLiteral("previewPrint"), QStringLiteral("P&rint"), this);
    auto* save = toolButton(QStringLiteral("previewSave"), QStringLiteral("&Save as PDF"), this);
    auto* close = toolButton(QStringLiteral("previewClose"), QStringLiteral("&Close"), this);
    // The casts give the braced list a single element type: the first two are buttons, the third a
    // label.
    for (QWidget* w : {static_cast<QWidget*>(m_previous), static_cast<QWidget*>(m_next),
                       static_cast<QWidget*>(m_pageNumber)})
        bar->addWidget(w);
    bar->addSpacing(16);
    for (QWidget* w : {zoomIn, zoomOut, fitWidth})
        bar->addWidget(w);
    bar->addStretch(1);
    for (QWidget* w : {print, save, close})
        bar->addWidget(w);
    layout->addLayout(bar);

    m_view = new QPdfView(this);
    m_view->setObjectName(QStringLiteral("previewPages"));
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_view->setDocument(&m_document);
    layout->addWidget(m_view, 1);

    // Save and Close stay enabled, so a report that cannot be shown can still be written out as it
    // was made.
    if (m_document.status() != QPdfDocument::Status::Ready) {
        m_pageNumber->setText(QStringLiteral("The report can not be shown"));
        for (QWidget* w : {m_previous, m_next, zoomIn, zoomOut, fitWidth, print})
            w->setEnabled(false);
    }
    // Printing needs a printer; saving works without one.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        print->setEnabled(false);
        print->setToolTip(QStringLiteral("No printer available"));
    }

    // One page past either end is possible here; goToPage clamps it.
    connect(m_previous, &QPushButton::clicked, this, [this]() { goToPage(currentPage() - 1); });
    connect(m_next, &QPushButton::clicked, this, [this]() { goToPage(currentPage() + 1); });
    connect(zoomIn, &QPushButton::clicked, this, [this]() { zoomBy(kZoomStep); });
    connect(zoomOut, &QPushButton::clicked, this, [this]() { zoomBy(1 / kZoomStep); });
    connect(fitWidth, &QPushButton::clicked, this,
            [this]() { m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth); });
    connect(print, &QPushButton::clicked, this, &ReportPreview::print);
    connect(save, &QPushButton::clicked, this, &ReportPreview::saveAs);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_view->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this,
            &ReportPreview::showPageNumber);
    // This is called once here because the navigator signals only on a change, so the caption and
    // buttons are right from the start.
    showPageNumber();

    // The keys a desktop viewer answers to. A dialog open over the preview takes its own keys first.
    enableButtonKeys(this);
    // A shortcut clicks its button only while that button is enabled. So Ctrl+P does nothing
    // without a printer, and the paging keys do nothing after a failed load.
    const auto shortcut = [this](const QKeySequence& keys, QPushButton* button) {
        connect(new QShortcut(keys, this), &QShortcut::activated, button, [button]() {
            if (button->isEnabled()) button->click();
        });
    };
    shortcut(QKeySequence(Qt::Key_Escape), close);
    shortcut(QKeySequence::Save, save);
    shortcut(QKeySequence::Print, print);
    shortcut(QKeySequence::ZoomIn, zoomIn);
    shortcut(QKeySequence::ZoomOut, zoomOut);
}

int ReportPreview::currentPage() const {
    return m_view->pageNavigator()->currentPage();
}

void ReportPreview::goToPage(int page) {
    // Without this check, an empty or unloaded document would clamp against an upper bound of -1.
    if (pageCount() == 0) return;
    // With 5 pages, a request for -1 becomes 0 and one for 5 becomes 4, so Previous on the first
    // page stays put.
    page = std::clamp(page, 0, pageCount() - 1);
    m_view->pageNavigator()->jump(page, QPointF(), m_view->zoomFactor());
    showPageNumber();
}

void ReportPreview::showPageNumber() {
    if (m_document.status() != QPdfDocument::Status::Ready) return;
    const int page = currentPage();
    // The navigator counts pages from 0 and the caption from 1: index 2 of 5 reads "page 3 of 5".
    m_pageNumber->setText(Language::text(QStringLiteral("page %1 of %2")).arg(page + 1).arg(pageCount()));
    m_previous->setEnabled(page > 0);
    m_next->setEnabled(page + 1 < pageCount());
}

void ReportPreview::zoomBy(double factor) {
    // Zooming from "fit width" starts at the scale the page is shown at.
    const double zoom = std::clamp(m_view->zoomFactor() * factor, kMinZoom, kMaxZoom);
    // The view applies the factor only in Custom mode, so zooming leaves fit-width; the Fit width
    // button goes back to it. At 4.5, zooming in gives 5.625, which is clamped to 5.
    m_view->setZoomMode(QPdfView::ZoomMode::Custom);
    m_view->setZoomFactor(zoom);
}

bool ReportPreview::saveTo(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // A short write is cancelled so that no partial PDF is put under the name; any file already
    // there keeps its contents.
    if (file.write(m_pdf) != m_pdf.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString ReportPreview::proposedPath() const {
    return QDir(m_saveFolder).filePath(m_suggestedName);
}

void ReportPreview::saveAs() {
    // The dialog opens on the suggested name in the save folder. A name typed without a suffix
    // gets ".pdf".
    auto* dialog = new QFileDialog(this, QStringLiteral("Save as PDF"), proposedPath(),
                                   QStringLiteral("PDF files (*.pdf)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
        if (!saveTo(path)) notice(this, QStringLiteral("Error Creating report file  ") + path);
    });
    dialog->open();
}

void ReportPreview::print() {
    // An empty or unloaded document has nothing to print, and a page range of 1 to 0 would be
    // meaningless.
    if (pageCount() == 0) return;
    // The printer is shared with the accepted handler, which runs after print() has returned, so
    // it lives as long as that handler.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(m_suggestedName);
    auto* dialog = new QPrintDialog(printer.get(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setMinMax(1, pageCount());
    connect(dialog, &QDialog::accepted, this, [this, printer]() {
        int from = printer->fromPage();
        int to = printer->toPage();
        // A dialog left on all pages reports 0 for both ends, which here becomes 1 to pageCount().
        if (from == 0 && to == 0) {
            from = 1;
            to = pageCount();
        }
        QPainter painter;
        if (!painter.begin(printer.get())) {
            notice(this, QStringLiteral("The printer could not be started"));
            return;
        }
        // A 1200 dpi printer still gets 300 dpi images, while a 150 dpi printer gets 150 dpi.
        const int dpi = std::min(printer->resolution(), kMaxPrintDpi);
        const QRectF area = printer->pageLayout().paintRectPixels(printer->resolution());
        // The range counts from 1 and pages count from 0, so a range of 2 to 3 prints indexes 1
        // and 2. The pageCount() bound stops a range that runs past the end.
        for (int page = from - 1; page < to && page < pageCount(); ++page) {
            if (page > from - 1) printer->newPage();
            const QSizeF points = m_document.pagePointSize(page);
            const QSize pixels = (points * dpi / kPointsPerInch).toSize();
            const QImage image = m_document.render(page, pixels);
            // The page fills the printable area, keeping its proportions.
            QSizeF target = points;
            // An A4 page of 595 by 842 points in a 4800 by 6800 pixel area becomes about 4800 by
            // 6793, limited by the width.
            target.scale(area.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(QPointF(0, 0), target), image);
        }
        painter.end();
    });
    dialog->open();
}

} // namespace veltrix::ui
