#include "pictures.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "built_in_pixels.h"

namespace {

// The rows as they are, without a copy and without decoding anything.
QImage Wrapped(const TBuiltInPixels& pixels) {
    return QImage(pixels.Bytes, pixels.Width, pixels.Height, pixels.BytesPerLine, pixels.Format);
}

}  // namespace

QPixmap BuiltInPicture(const char* name) {
    for (const TBuiltInPixels& picture : ItemPicturePixels) {
        if (std::strcmp(picture.Name, name) == 0) {
            return QPixmap::fromImage(Wrapped(picture));
        }
    }
    throw std::out_of_range(std::string("no built-in picture ") + name);
}

QIcon ProgramIcon() {
    QIcon icon;
    // Every size that was drawn; QIcon picks the one that fits.
    for (const TBuiltInPixels& size : ProgramIconPixels) {
        icon.addPixmap(QPixmap::fromImage(Wrapped(size)));
    }
    return icon;
}
