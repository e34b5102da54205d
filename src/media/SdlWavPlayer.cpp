#include "media/SdlWavPlayer.h"

#include "media/AudioDevice.h"
#include "media/WavClamp.h"

void SdlWavPlayer::playSync(const QByteArray& wav)
{
    if (wav.isEmpty() || !AudioDevice::instance().isOpen()) return;
    // SDL allocates what the header declares, so the header must not promise more than there is.
    AudioDevice::instance().playWav(clampWav(wav));
}
