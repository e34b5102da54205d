#include "media/Muziek.h"

#include "media/MusicTracks.h"
#include "media/frmMuziek.h"

#include <QLineEdit>

namespace
{
// Tracks lie under the current folder, not beside the program.
QString track(const frmMuziek& host, int number)
{
    return host.folders.currentFile(QStringLiteral("Geluid"), music::file(number));
}
} // namespace

namespace Muziek
{

void StartMuziek(frmMuziek& host)
{
    // The start-up track plays with the player's stored play count.
    host.MediaPlayer1.setFileName(track(host, music::startTrack));
    host.MediaPlayer1.play();
}

void MuziekAanUit(frmMuziek& host)
{
    MusicPlayer& player = host.MediaPlayer1;
    if (player.playState() == MusicPlayer::Playing) {
        player.stop();
        return;
    }
    // Any other state than 0 (a player on its way) is left alone.
    if (player.playState() == MusicPlayer::Stopped) player.play();
}

void KiesMuziek(frmMuziek& host)
{
    MusicPlayer& player = host.MediaPlayer1;
    player.stop();
    const double choice = host.txtMuziek->text().toDouble();
    // A number that is no track keeps the track that was set before.
    for (const music::Track& entry : music::tracks) {
        if (choice == entry.number) player.setFileName(track(host, entry.number));
    }
    player.setPlayCount(20);
    player.play();
}

void StartReeks(frmMuziek& host)
{
    StartMuziek(host);
    MuziekAanUit(host);
    MuziekAanUit(host);
}

} // namespace Muziek
