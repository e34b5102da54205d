#include "media/SdlWavPlayer.h"

#include "media/AudioDevice.h"
#include "media/WavClamp.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>

void SdlWavPlayer::playSync(const QByteArray& wav)
{
    if (wav.isEmpty() || !AudioDevice::instance().isOpen()) return;
    // SDL allocates what the header declares, so the header must not promise more than there is.
    const QByteArray image = clampWav(wav);
    if (image.size() > INT_MAX) return;
    SDL_RWops* rw = SDL_RWFromConstMem(image.constData(), int(image.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) {
        while (Mix_Playing(channel))
            SDL_Delay(2);
        // The last mixed buffer is still on its way out.
        SDL_Delay(Uint32(AudioDevice::bufferFrames * 1000 / AudioDevice::sampleRate + 1));
    }
    Mix_FreeChunk(chunk);
}
