#pragma once
// The help screen: the help text scrolls up over a blue gradient, fading as it rises.
#include "platform/Folders.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QList>
#include <QStaticText>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class PictureBox;
class QPushButton;

class frmHelp : public QWidget
{
    Q_OBJECT
public:
    // Runs the load routine; the caller shows the screen. Deletes itself when closed.
    explicit frmHelp(const Folders& folders, QWidget* parent = nullptr);
    ~frmHelp() override;

    // Every help screen now open, oldest first.
    static QList<frmHelp*> openScreens();
    // Closes every open help screen (each deletes itself).
    static void closeAll();

    // One frame: the tmrVeld handler.
    void tick();

    PictureBox* picEinde = nullptr;
    QPushButton* cmdEinde = nullptr;
    QTimer tmrVeld;

    // The hidden picture boxes: the frame being composed and the gradient behind it.
    QImage picBuffer;
    QImage picBackBuffer;

    QStringList HelpRegels;
    qint16 HelpAantal = 0;
    qint32 HelpPositie = 0;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // The load routine; false when the help file could not be read (the rest is then skipped).
    bool Form_Load();
    void cmdEindeClick();

    Folders m_folders;
    // The design font the line rule counts with, and the same font at the screen's size to draw.
    QFont m_font;
    QFont m_drawFont;
    QFontMetricsF m_metrics;
    double m_s = 1;        // the screen's factor
    int m_fieldHeight = 0; // the text box's height at design size, where a pass starts
    int m_fieldWidth = 0;  // and its width
    // The lines ready to draw: each is laid out and measured when it first comes into view.
    QList<QStaticText> m_lines;
    QList<qreal> m_widths;
};
