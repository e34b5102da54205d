/*
 * Passes the address to Qt's desktop services and returns their own verdict on success.
 */
#include "platform/LinkOpener.h"

#include <QDesktopServices>

bool DesktopLinkOpener::open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
