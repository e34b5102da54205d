#include "media/Muziek.h"

#include "media/frmMuziek.h"

#include <QLineEdit>

namespace
{
// Tracks lie under the current folder, not beside the program.
QString track(const frmMuziek& host, const char* file)
{
    return host.folders.currentFile(QStringLiteral("Geluid"), QString::fromLatin1(file));
}
} // namespace

namespace Muziek
{

void StartMuziek(frmMuziek& host)
{
    // The start-up track plays with the player's stored play count.
    host.MediaPlayer1.setFileName(track(host, "cooleys.mid"));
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
    const double keuze = host.txtMuziek->text().toDouble();
    static const char* const tracks[] = {"wilucome.mid", "ballet.mid",      "highreel.mid", "furelise2.mid",
                                         "duits.mid",    "singingrain.mid", "pipeswed.mid", "cooleys.mid"};
    // A number outside 1 to 8 keeps the track that was set before.
    for (int nummer = 1; nummer <= 8; ++nummer) {
        if (keuze == nummer) player.setFileName(track(host, tracks[nummer - 1]));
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
