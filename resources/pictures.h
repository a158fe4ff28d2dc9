#pragma once

// Registers the twenty item pictures that are linked into the program, under ":/pictures/":
// for each drawing NN_name the plain NN_name.bmp and NN_name_durchgestrichen.bmp; and the
// program's icon in several sizes under ":/icons/".
void LoadPictureResources();

class QIcon;
// The program's icon from the sizes linked into the program.
QIcon ProgramIcon();
