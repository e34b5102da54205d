#pragma once
// Hands a mailto: or web address to the desktop (mail program, browser).
#include <QUrl>

class LinkOpener
{
public:
    virtual ~LinkOpener() = default;
    virtual bool open(const QUrl& url) = 0;
};

class DesktopLinkOpener : public LinkOpener
{
public:
    bool open(const QUrl& url) override;
};
