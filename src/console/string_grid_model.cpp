/*
 * Keeps every cell, header row included, in one flat row-major vector of rows × columns strings
 * and shows it to Qt views with grid row 0 moved out into the horizontal header, so view row r is
 * grid row r + 1. setCell is the one write path: setRow and blankRows go through it, so the change
 * count, the last-filled-row mark and the view signals all stay in step.
 */
#include "console/string_grid_model.h"

#include "app/language.h"

#include <algorithm>

namespace veltrix {

StringGridModel::StringGridModel(int rows, int columns, QObject* parent)
    : QAbstractTableModel(parent), m_rows(rows), m_columns(columns), m_cells(std::size_t(rows * columns)) {}

QString StringGridModel::cell(int row, int column) const {
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns) return {};
    // Row-major index: with 5 columns, cell (2, 3) is element 2 * 5 + 3 = 13.
    return m_cells[std::size_t(row * m_columns + column)];
}

void StringGridModel::setCell(int row, int column, const QString& text) {
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns) return;
    QString& c = m_cells[std::size_t(row * m_columns + column)];
    if (c == text) return;
    c = text;
    ++m_changed;
    // The mark only rises here; blanking one cell never lowers it, so rows after it are surely
    // blank while rows before it may be blank too.
    if (!text.isEmpty()) m_lastFilledRow = std::max(m_lastFilledRow, row);
    if (row == 0) {
        emit headerDataChanged(Qt::Horizontal, column, column);
    } else {
        // Grid row 1 is view row 0, the inverse of the shift in data().
        const QModelIndex i = index(row - 1, column);
        emit dataChanged(i, i, {Qt::DisplayRole});
    }
}

void StringGridModel::setRow(int row, const QStringList& texts) {
    for (int c = 0; c < m_columns; ++c)
        setCell(row, c, c < texts.size() ? texts.at(c) : QString());
}

void StringGridModel::blankRows(int firstRow, int lastRow) {
    // Rows after the last one ever filled are blank already: a refresh of a few devices does not walk
    // the whole grid.
    firstRow = std::max(0, firstRow);
    // Example: with row 7 the last filled, blankRows(3, 100) walks rows 3 to 7 only, then sets the
    // mark to 2.
    const int end = std::min({lastRow, m_rows - 1, m_lastFilledRow});
    for (int r = firstRow; r <= end; ++r)
        for (int c = 0; c < m_columns; ++c)
            setCell(r, c, QString());
    // The mark drops only when the range reaches it; blanking rows that end before it leaves the
    // mark where it was.
    if (firstRow <= m_lastFilledRow && lastRow >= m_lastFilledRow) m_lastFilledRow = firstRow - 1;
}

int StringGridModel::rowCount(const QModelIndex& parent) const {
    // The header row is no model row: a grid of 11 rows shows 10.
    return parent.isValid() ? 0 : m_rows - 1;
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    return cell(index.row() + 1, index.column());
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Captions in the language of the window; the logic reads its own English ones with cell().
    if (orientation == Qt::Horizontal) return Language::tableText(cell(0, section), role);
    if (role != Qt::DisplayRole) return {};
    // Rows are numbered from 1, as their grid rows are.
    return section + 1;
}

} // namespace veltrix
