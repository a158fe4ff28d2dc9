#include "pictures.h"

#include <QtGlobal>

void LoadPictureResources() {
    // Calling it from here also keeps the resource data in a static link.
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(icons);
}
