#pragma once
// The desktop share service (the real clipboard) without opening a file manager: the folders it
// was asked to show are recorded.
#include "platform/ShareService.h"

#include <QStringList>

class FakeShareService : public platform::DesktopShareService
{
public:
    void showFolder(const QString &folder) override { shownFolders << folder; }
    QStringList shownFolders;
};
