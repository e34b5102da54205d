#pragma once
// The keypad on the screen, for a child without a keyboard at hand (a pointer, a touch screen, a
// switch): a tile for every character the exercise can ask and one to take the last one away,
// in rows a child can scan. A tile acts as it is pressed, as a key does, and looks pressed while it
// is held. It stands where the photograph stands, and fills that place at every size.
#include <QList>
#include <QPushButton>
#include <QWidget>

#include "exercises/Reeks.h"

class Keypad : public QWidget
{
    Q_OBJECT
public:
    explicit Keypad(QWidget* parent = nullptr);

    // The tiles of a kind: digits, or letters (built again only when the kind changes).
    void setKind(Kind kind);
    Kind kind() const { return m_kind; }
    // The tiles, row by row, as a scan goes over them.
    const QList<QList<QPushButton*>>& rows() const { return m_rows; }
    // The tile of a character, or of "wis"; null when there is none.
    QPushButton* tile(const QString& key) const;

signals:
    // A tile was pressed: its character, or "wis".
    void keyPressed(const QString& key);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void layOutTiles();

    Kind m_kind = Kind::Letters;
    bool m_built = false;
    QList<QList<QPushButton*>> m_rows;
};
