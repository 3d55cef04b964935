#include "console/ui/grid_view.h"

#include "app/field.h"
#include "console/string_grid_model.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

namespace veltrix::ui {

namespace {

// Key presses (after the view has moved its current row) and leaving the grid go to the handlers.
class GridEvents : public QObject {
public:
    GridEvents(FieldRegistry& fields, QString name, QObject* parent)
        : QObject(parent), m_fields(fields), m_name(std::move(name)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease)
            m_fields.trigger(m_name + QStringLiteral("KeyPress"));
        else if (event->type() == QEvent::FocusOut)
            m_fields.trigger(m_name + QStringLiteral("Exit"));
        return QObject::eventFilter(watched, event);
    }

private:
    FieldRegistry& m_fields;
    QString m_name;
};

} // namespace

QTableView* gridView(const QString& name, StringGridModel& model, FieldRegistry& fields, QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(&model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setVisible(false);
    view->verticalHeader()->setDefaultSectionSize(20);
    view->horizontalHeader()->setDefaultSectionSize(80);
    StringGridModel* m = &model;
    QObject::connect(
        view->selectionModel(), &QItemSelectionModel::currentRowChanged, view,
        [m](const QModelIndex& current) { m->setCurrentRow(current.isValid() ? current.row() + 1 : 0); });
    QObject::connect(view, &QTableView::clicked, view, [m, &fields, name](const QModelIndex& index) {
        m->setCurrentRow(index.row() + 1);
        fields.trigger(name + QStringLiteral("Click"));
    });
    QObject::connect(m, &StringGridModel::rowChosen, view, [view](int row) {
        if (row >= 1) view->selectRow(row - 1);
    });
    view->installEventFilter(new GridEvents(fields, name, view));
    return view;
}

} // namespace veltrix::ui
