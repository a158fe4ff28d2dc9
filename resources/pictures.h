#pragma once

#include <QIcon>
#include <QPixmap>

// The item picture of that name as built into the program ("01_buch",
// "01_buch_durchgestrichen", ...; see built_in_pixels.h). The window description names its
// pictures so (uic calls this for each of them: it must be declared before ui_U_io.h is
// included). An unknown name throws std::out_of_range.
QPixmap BuiltInPicture(const char* name);

// The program's icon from the sizes built into the program.
QIcon ProgramIcon();
