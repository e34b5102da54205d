#pragma once
// A picture control: shows a picture (stretched when asked) and reports clicks. As a button (an
// icon) it is also reached with Tab, shows a focus frame, is pressed with Space or Enter and is
// announced as a push button named by its tooltip.
//
// A picture read from a file is held at the size it is shown at. A hidden control lets go of its
// pixels and reads the file again when it is shown; a box that changes size (a window dragged
// larger or smaller) shows what it holds scaled, and reads the file for its new size once the size
// has stood still for a moment.
#include <QLabel>
#include <QPixmap>
#include <QTimer>

class ImageControl : public QLabel
{
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr, bool stretch = true);
    // Loads a picture file; on failure the control is left empty and false is returned. A stretched
    // picture is decoded at the size it is shown at (on a HiDPI screen, in device pixels), and again
    // from the file once a change of that size has settled.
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
    QSize m_decodedSize; // the size it was decoded at
    QString m_aheadPath; // a picture read ahead
    QPixmap m_ahead;
    QPixmap m_aheadShown;
    QPixmap m_shown;         // the picture at the box's device size
    qint64 m_shownKey = 0;   // cache key of the pixmap it was made from
    bool m_released = false; // hidden: the pixels of m_path are let go until it is shown
    QTimer m_resizeSettle;   // runs while the box's size is still changing
    bool m_button = false;
    bool m_spaceDown = false; // Space presses on release, as a push button does
    int m_buttonOrder = 0;    // when it became a button: the tab order among its siblings
};
