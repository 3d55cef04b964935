#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace veltrix {

// A text grid with one fixed header row (row 0) and data rows below it, as the console's grids are
// described: the logic writes cells by [row][col], row 0 being the captions. Qt views see the data
// rows as model rows and row 0 as the horizontal header. Writing a cell that already holds the text
// signals nothing, so a refresh every second costs only the cells that changed. Also remembers the
// view's current data row, which the selection handlers read. UI thread.
class StringGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    StringGridModel(int rows, int columns, QObject* parent = nullptr);

    // Grid rows including the header row.
    int gridRows() const { return m_rows; }
    int gridColumns() const { return m_columns; }
    QString cell(int row, int column) const;
    // Out-of-range cells are ignored.
    void setCell(int row, int column, const QString& text);
    void setRow(int row, const QStringList& texts);
    void blankRows(int firstRow, int lastRow);
    void blankAll() { blankRows(0, m_rows - 1); }

    // The current grid row (1.. for data rows; 0 = none), as set by the view.
    int currentRow() const { return m_currentRow; }
    void setCurrentRow(int row) { m_currentRow = row; }
    // The logic makes a row the current one (a command going through the units): views follow.
    void chooseRow(int row) {
        m_currentRow = row;
        emit rowChosen(row);
    }

    // Cells written with a different text since construction; a measure of refresh cost.
    qint64 changedCells() const { return m_changed; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void rowChosen(int row);

private:
    int m_rows;
    int m_columns;
    std::vector<QString> m_cells;
    int m_currentRow = 0;
    qint64 m_changed = 0;
    int m_lastFilledRow = -1; // every row after it is blank
};

} // namespace veltrix
