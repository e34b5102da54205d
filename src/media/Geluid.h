#pragma once
// The module Geluid: reading the answer sounds into memory.
#include "platform/Folders.h"

#include <QByteArray>

// Every byte of program folder/Geluid/name, or empty on any failure. Shows nothing.
QByteArray LeesGeluid(const Folders& folders, const QString& name);
