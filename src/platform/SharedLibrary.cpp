/*
 * Wraps dlopen and dlsym so that failure comes back as null with a reason in why; success leaves
 * why untouched.
 */
#include "platform/SharedLibrary.h"

#include <QFile>

#include <dlfcn.h>

namespace sharedlib
{

void* open(const QString& library, QString& why)
{
    // RTLD_NOW makes unresolved functions fail here instead of at their first call.
    void* lib = dlopen(QFile::encodeName(library).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) why = QString::fromLocal8Bit(dlerror());
    return lib;
}

void* symbol(void* library, const char* name, QString& why)
{
    void* entry = library ? dlsym(library, name) : nullptr;
    if (!entry) why = QStringLiteral("%1 missing from its library").arg(QLatin1String(name));
    return entry;
}

} // namespace sharedlib
