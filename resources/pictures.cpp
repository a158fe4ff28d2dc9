#include "pictures.h"

#include <QDirIterator>
#include <QIcon>
#include <QtGlobal>

void LoadPictureResources() {
    // Calling it from here also keeps the resource data in a static link.
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(icons);
}

QIcon ProgramIcon() {
    QIcon icon;
    // Every size that was drawn; QIcon picks the one that fits.
    QDirIterator sizes(QStringLiteral(":/icons"));
    while (sizes.hasNext()) {
        icon.addFile(sizes.next());
    }
    return icon;
}
