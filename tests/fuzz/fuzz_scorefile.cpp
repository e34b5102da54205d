// libFuzzer target for the score file reader. Besides not crashing, whatever it reads must write
// back as ten valid records that read again to the same table (the fixed point of a repair).
#include "scores/ScoreFile.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer in;
    in.setData(input);
    in.open(QIODevice::ReadOnly);

    ScoreTable t;
    const int n = scorefile::read(in, t);
    if (n < 0 || n > ScoreTable::rows || t.lines().size() != ScoreTable::rows) std::abort();

    const QByteArray written = scorefile::serialise(t);
    QBuffer back;
    back.setData(written);
    back.open(QIODevice::ReadOnly);
    ScoreTable again;
    if (scorefile::read(back, again) != ScoreTable::rows) std::abort();
    for (int r = 1; r <= ScoreTable::rows; ++r)
        if (again.row(r).name != QString::fromLatin1(scorefile::storedName(t.row(r).name)) ||
            again.row(r).points != t.row(r).points || again.row(r).level != t.row(r).level)
            std::abort();
    if (scorefile::serialise(again) != written) std::abort();
    return 0;
}
