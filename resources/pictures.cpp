#include "pictures.h"

#include <QIcon>
#include <QtGlobal>

#include "icon_sizes.h"

void LoadPictureResources() {
    // Calling it from here also keeps the resource data in a static link.
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(icons);
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : IconSizes) {
        icon.addFile(QStringLiteral(":/icons/") + IconFileName(size), QSize(size, size));
    }
    return icon;
}
