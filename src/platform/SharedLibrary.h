#pragma once
// Libraries loaded when they are first needed instead of linked into the program (the audio
// libraries, the voice): the program starts without mapping them, and runs on where they are
// missing. Each is opened once and never closed.
#include <QString>

namespace sharedlib
{
// Opens a library by its file or soname; null, with why set, when it cannot be loaded.
void* open(const QString& library, QString& why);
// The entry point `name` of an opened library, into entry; false, with why set, when it is missing.
void* symbol(void* library, const char* name, QString& why);
template <typename F> bool bind(void* library, const char* name, F& entry, QString& why)
{
    entry = reinterpret_cast<F>(symbol(library, name, why));
    return entry != nullptr;
}
} // namespace sharedlib

// Declares a library's entry point under its own name, typed as its header declares it.
#define TOVIRK_ENTRY(f) decltype(&::f) f = nullptr
// Binds that entry point from an opened library, inside a function with a QString why.
#define TOVIRK_BIND(lib, f) sharedlib::bind(lib, #f, dl::f, why)
