/*
 * Builds a grid of push buttons for one kind of exercise and reports each press as the tile's text
 * through keyPressed. setKind creates the tiles from keypad::rows and layOutTiles sizes and places
 * them, again at every resize. The buttons are children of the widget, while m_rows keeps them in
 * scan order for tile() and the layout.
 */
#include "exercises/Keypad.h"

#include "exercises/KeypadRows.h"
#include "ui/Looks.h"

#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace
{
const QColor TileColour(0xFF, 0xFF, 0xC0);
const QColor EraseColour(0xFF, 0xD0, 0xC0);
const QColor TileText(0x00, 0x00, 0x80);
} // namespace

Keypad::Keypad(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("keypad"));
    setAccessibleName(QStringLiteral("toetsen"));
    looks::fill(this, QColor(0xE0, 0xE0, 0xE0));
    setKind(Kind::Letters);
}

void Keypad::setKind(Kind kind)
{
    // m_kind already starts as Letters, so without m_built the constructor's call would return
    // here and leave the keypad empty.
    if (m_built && kind == m_kind) return;
    m_kind = kind;
    m_built = true;
    // The old tiles are deleted at once, so a slot connected directly to keyPressed must not
    // change the kind while its tile is still emitting.
    for (const QList<QPushButton*>& row : std::as_const(m_rows))
        qDeleteAll(row);
    m_rows.clear();
    for (const QStringList& keys : keypad::rows(kind)) {
        QList<QPushButton*> row;
        for (const QString& key : keys) {
            auto* t = new QPushButton(key, this);
            t->setObjectName(QStringLiteral("tile_") + key);
            t->setAccessibleName(key == keypad::EraseKey ? QStringLiteral("wis het laatste teken") : key);
            t->setFocusPolicy(Qt::NoFocus); // the answer box keeps the keyboard
            t->setAutoDefault(false);
            looks::setColour(t, QPalette::Button, key == keypad::EraseKey ? EraseColour : TileColour);
            looks::setTextColour(t, TileText);
            // As a key: at once when pressed, not when let go.
            connect(t, &QPushButton::pressed, this, [this, key] { emit keyPressed(key); });
            // A child added to a parent that is already visible stays hidden until it is shown.
            t->show();
            row << t;
        }
        m_rows << row;
    }
    // A change of kind brings no resize event, so the new tiles are placed here.
    layOutTiles();
}

QPushButton* Keypad::tile(const QString& key) const
{
    for (const QList<QPushButton*>& row : m_rows)
        for (QPushButton* t : row)
            if (t->text() == key) return t;
    return nullptr;
}

void Keypad::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    layOutTiles();
}

// Square tiles as large as the place allows, the rows one under the other, the whole centred.
void Keypad::layOutTiles()
{
    if (m_rows.isEmpty() || width() <= 0 || height() <= 0) return;
    qsizetype columns = 0;
    for (const QList<QPushButton*>& row : std::as_const(m_rows))
        columns = std::max(columns, row.size());
    // The tighter direction sets the cell. Letters have 6 columns and 5 rows: in 600 by 400 the
    // cell is min(100, 80) = 80, the gap 6, the side 74, left 63 and top 3.
    const double cell = std::min(double(width()) / double(columns), double(height()) / double(m_rows.size()));
    const int gap = std::max(2, int(std::lround(cell * 0.08)));
    const int side = std::max(1, int(std::floor(cell)) - gap);
    const int left = int((width() - cell * double(columns)) / 2 + gap / 2.0);
    const int top = int((height() - cell * double(m_rows.size())) / 2 + gap / 2.0);
    QFont f = looks::arial(20, true);
    f.setPixelSize(std::max(8, int(side * 0.45)));
    for (qsizetype r = 0; r < m_rows.size(); ++r)
        for (qsizetype c = 0; c < m_rows[r].size(); ++c) {
            QPushButton* t = m_rows[r][c];
            // Each position is rounded from the exact cell size, so rounding errors do not add up
            // along a row.
            t->setGeometry(left + int(std::lround(cell * double(c))),
                           top + int(std::lround(cell * double(r))), side, side);
            t->setFont(f);
        }
}
