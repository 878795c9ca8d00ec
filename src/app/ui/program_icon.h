#ifndef CORVANE_APP_UI_PROGRAM_ICON_H_
#define CORVANE_APP_UI_PROGRAM_ICON_H_

#include <QIcon>
#include <QPixmap>

namespace corvane {

// The program's icon, painted: a note on a round dark badge.
QPixmap ProgramIconPixmap(int size);
QIcon ProgramIcon();

}  // namespace corvane

#endif  // CORVANE_APP_UI_PROGRAM_ICON_H_
