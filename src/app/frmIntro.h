#pragma once
// The splash screen shown while the program starts.
#include <QTimer>
#include <QWidget>

class ImageControl;
class QFrame;
class QLabel;

class frmIntro : public QWidget
{
    Q_OBJECT
public:
    explicit frmIntro(QWidget* parent = nullptr);

    QFrame* FrameIntro;
    ImageControl* imgQuerno;
    QLabel *Label1, *lblVersion, *lblIntro3, *lblBrasko;
    QTimer Timer1; // 3000 ms, running from the start; its tick starts the program

signals:
    // Once, when the first frame is on screen: what the splash does not need can start then.
    void firstFrameShown();

protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool m_painted = false;
};
