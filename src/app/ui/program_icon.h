#ifndef CORVANE_APP_UI_PROGRAM_ICON_H_
#define CORVANE_APP_UI_PROGRAM_ICON_H_

#include <QIcon>
#include <QPixmap>

class QPainter;
class QRect;

namespace corvane {

// The program's icon, painted: a note on a round dark badge.
QPixmap ProgramIconPixmap(int size);
QIcon ProgramIcon();

// The background of the program's windows: a gradient dark enough for white
// label text.
void PaintBackdrop(QPainter& painter, const QRect& area);

}  // namespace corvane

#endif  // CORVANE_APP_UI_PROGRAM_ICON_H_
