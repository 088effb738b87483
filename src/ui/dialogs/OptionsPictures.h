#pragma once

#include <QPixmap>

// The pictures of the Diagram page, drawn by the program: a sheet of paper with a chart on it,
// lying (landscape) or standing (portrait), and for each stamp size 0 to 9 an air point with
// the isolines it draws inside its stamp, 80 x 80 pixels.
QPixmap OrientationPicture(bool portrait);
QPixmap StampPicture(int stampSize);
