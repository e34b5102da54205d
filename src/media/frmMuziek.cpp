/*
 * Connects the music sequence to a widget: Form_Load hands this object to StartReeks, and closing
 * it stops a playing player. The player is only borrowed, so it must outlive this widget.
 */
#include "media/frmMuziek.h"

#include "media/Muziek.h"

#include <QCloseEvent>
#include <QLineEdit>

// The track number starts as the text "7"; folders is the widget's own copy.
frmMuziek::frmMuziek(MusicPlayer& player, const Folders& folders, QWidget* parent)
    : QWidget(parent), MediaPlayer1(player), txtMuziek(new QLineEdit(QStringLiteral("7"), this)),
      folders(folders)
{
    setObjectName(QStringLiteral("frmMuziek"));
    setWindowTitle(QStringLiteral("MUZIEK"));
    txtMuziek->setObjectName(QStringLiteral("txtMuziek"));
}

void frmMuziek::Form_Load()
{
    Muziek::StartReeks(*this);
}

void frmMuziek::closeEvent(QCloseEvent* e)
{
    if (MediaPlayer1.playState() == MusicPlayer::Playing) MediaPlayer1.stop();
    QWidget::closeEvent(e);
}
