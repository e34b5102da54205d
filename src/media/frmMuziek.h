#pragma once
// The hidden music host: carries the media player and the chosen track number. Never shown.
#include "platform/Folders.h"
#include "platform/MusicPlayer.h"

#include <QWidget>

class QLineEdit;

class frmMuziek : public QWidget
{
    Q_OBJECT
public:
    frmMuziek(MusicPlayer& player, const Folders& folders, QWidget* parent = nullptr);

    MusicPlayer& MediaPlayer1;
    QLineEdit* txtMuziek;
    const Folders folders;

    // The host's Form_Load: the music start sequence.
    void Form_Load();

protected:
    // Unload: a playing player is stopped.
    void closeEvent(QCloseEvent* e) override;
};
