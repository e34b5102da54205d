#include <QApplication>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/DesktopSession.h"
#include "app/Tovirk.h"

int main(int argc, char** argv)
{
#if defined(__GLIBC__)
    // Pictures of some megabytes come and go with every exercise. glibc raises its mapping threshold
    // to the size of each mapped block freed, after which such blocks come from the heap and their
    // pages stay resident once freed, as do the freed tops of each thread's arena. Fixed thresholds
    // keep every large block in a mapping of its own, returned as it is freed; one arena for the few
    // threads (voice, audio), set before Qt starts any.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
    mallopt(M_ARENA_MAX, 1);
#endif
    desktop::chooseTextInput(argc, argv);
    QApplication app(argc, argv);
    desktop::keepTextInputToItself();
    return runTovirk(app);
}
