#pragma once
// A picture control: shows a picture (stretched when asked) and reports clicks. As a button (an
// icon) it is also reached with Tab, shows a focus frame, is pressed with Space or Enter and is
// announced as a push button named by its tooltip.
//
// A picture read from a file is held at the size it is shown at, or at its own size when that is
// smaller. A hidden control lets go of its pixels and reads the file again when it is shown; a box
// that changes size (a window dragged larger or smaller) shows what it holds stretched, and reads the
// file for its new size once the size has stood still for a moment.
//
// A stretched picture smaller than its box, or a little larger, is scaled as it is painted, without a
// copy at the box's size: on a large screen such copies of the photographs, the start picture and the
// owl's frames took more memory than the pictures themselves. One much larger than its box (an icon)
// is drawn from a copy made smaller once, as smooth reduction needs more than a painter's filter.
#include <QLabel>
#include <QPixmap>
#include <QTimer>

class ImageControl : public QLabel
{
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr, bool stretch = true);
    // Loads a picture file; on failure the control is left empty and false is returned. A stretched
    // picture larger than its box is decoded at the size it is shown at (on a HiDPI screen, in device
    // pixels) or, where the decoder reaches that in one pass, a little larger; and again from the file
    // once a change of that size has settled.
    bool loadPicture(const QString& path);
    // Reads a picture ahead, for the box as it is now, so that loadPicture of the same file at the
    // same size costs nothing. Anything else simply reads the file as usual.
    void preloadPicture(const QString& path);

    // Makes this picture a button. Buttons of one parent follow each other in the tab order in
    // the order they became buttons; a mouse click leaves the keyboard focus where it was.
    void setButton(bool button = true);
    bool isButton() const { return m_button; }
    // What a click, Space, Enter or an accessibility tool's press does: clicked(), when enabled.
    void press();

    void setVisible(bool visible) override;

    // True while a picture in front of this one hides all of it (a later frame of an animation over
    // an earlier one): it is not painted then, so a blink draws one picture rather than the stack.
    void setCovered(bool covered);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool decode();
    void clearPicture();
    void releasePixels();
    void resizeSettled();
    QSize deviceSize() const;

    QString m_path;      // the picture file shown, while it came from loadPicture
    QSize m_decodedSize; // the box's device size it was decoded for
    QString m_aheadPath; // a picture read ahead, for the box's size then
    QSize m_aheadSize;
    QPixmap m_ahead;
    QPixmap m_reduced;       // a picture larger than its box, made smaller for it
    qint64 m_reducedKey = 0; // cache key of the pixmap it was made from
    bool m_released = false; // hidden: the pixels of m_path are let go until it is shown
    QTimer m_resizeSettle;   // runs while the box's size is still changing
    bool m_button = false;
    bool m_covered = false;
    bool m_spaceDown = false; // Space presses on release, as a push button does
    int m_buttonOrder = 0;    // when it became a button: the tab order among its siblings
};
