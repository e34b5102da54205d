#pragma once
// A WAV image made safe to hand to a loader that trusts its header: the extent is the RIFF size
// plus 8 (never more than the bytes present), and no size field declares more than follows it.
#include <QByteArray>

QByteArray clampWav(const QByteArray& wav);
