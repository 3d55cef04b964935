/*
 * Builds a read-only table view over a StringGridModel and ties it to the page's field registry.
 * The view's current row goes to the model counted from 1, with 0 for none. The model's rowChosen
 * selects a row back in the view. Clicks, key releases and focus loss trigger the grid field's
 * Click, KeyPress and Exit. Column widths grow to fit their captions whenever the model's header,
 * columns or layout change.
 */
#include "console/ui/grid_view.h"

#include "app/field.h"
#include "console/string_grid_model.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyle>
#include <QTableView>

namespace veltrix::ui {

namespace {

// Key presses (after the view has moved its current row) and leaving the grid go to the handlers.
class GridEvents : public QObject {
public:
    // Parented to the view it watches, so it is deleted with it.
    GridEvents(FieldRegistry& fields, Field& grid, QObject* parent)
        : QObject(parent), m_fields(fields), m_grid(grid) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease)
            m_fields.trigger(m_grid, Event::KeyPress);
        else if (event->type() == QEvent::FocusOut)
            m_fields.trigger(m_grid, Event::Exit);
        // Every event still goes on to the view; the filter only adds the triggers.
        return QObject::eventFilter(watched, event);
    }

private:
    FieldRegistry& m_fields;
    Field& m_grid;
};

} // namespace

QTableView* gridView(const PageModel& page, Field& grid, StringGridModel& model, QWidget* parent) {
    FieldRegistry& fields = page.window();
    auto* view = new QTableView(parent);
    view->setObjectName(grid.name());
    view->setModel(&model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setVisible(false);
    view->verticalHeader()->setDefaultSectionSize(20);
    view->horizontalHeader()->setDefaultSectionSize(80);
    // A selected row's header stays in its normal weight (bold would not fit the column), and every
    // column is at least as wide as its caption, whatever the model puts there.
    view->horizontalHeader()->setHighlightSections(false);
    const auto fitCaptions = [view]() {
        QHeaderView* header = view->horizontalHeader();
        // The header margin on both sides plus 6 pixels: with a margin of 4, a caption 50 pixels
        // wide wants 64.
        const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 6;
        for (int i = 0; i < header->count(); ++i) {
            const QString caption = view->model()->headerData(i, Qt::Horizontal).toString();
            const int wanted = header->fontMetrics().horizontalAdvance(caption) + margins;
            // Sections only grow here, so an 80-pixel default stays when its caption needs less.
            if (header->sectionSize(i) < wanted) header->resizeSection(i, wanted);
        }
    };
    // Captions can arrive or change after the view is made, so the fit runs again on each of these
    // signals.
    QObject::connect(&model, &QAbstractItemModel::headerDataChanged, view, fitCaptions);
    QObject::connect(&model, &QAbstractItemModel::modelReset, view, fitCaptions);
    QObject::connect(&model, &QAbstractItemModel::columnsInserted, view, fitCaptions);
    QObject::connect(&model, &QAbstractItemModel::layoutChanged, view, fitCaptions);
    fitCaptions();
    StringGridModel* m = &model;
    QObject::connect(
        view->selectionModel(), &QItemSelectionModel::currentRowChanged, view,
        [m](const QModelIndex& current) { m->setCurrentRow(current.isValid() ? current.row() + 1 : 0); });
    // The row is set before Click fires, so the handler sees it even when the clicked row was
    // already current and currentRowChanged stays silent.
    QObject::connect(view, &QTableView::clicked, view, [m, &fields, &grid](const QModelIndex& index) {
        m->setCurrentRow(index.row() + 1);
        fields.trigger(grid, Event::Click);
    });
    QObject::connect(m, &StringGridModel::rowChosen, view, [view](int row) {
        // Model rows count from 1; 0 or less leaves the selection as it is.
        if (row >= 1) view->selectRow(row - 1);
    });
    view->installEventFilter(new GridEvents(fields, grid, view));
    return view;
}

} // namespace veltrix::ui
