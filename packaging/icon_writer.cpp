// Writes the painted program icon as PNG files in the hicolor theme layout,
// so the desktop shows the same icon as the program's own windows:
//   corvane_icon_writer FOLDER SIZE...  ->  FOLDER/SIZExSIZE/apps/corvane.png

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>

#include "app/ui/program_icon.h"

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s FOLDER SIZE...\n", argv[0]);
    return 2;
  }
  // Painting needs a GUI application but no screen: builds run headless.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  for (int i = 2; i < argc; ++i) {
    const int size = QByteArray(argv[i]).toInt();
    const QString apps = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
    const QString file = apps + "/corvane.png";
    if (size <= 0 || !QDir().mkpath(apps) ||
        !corvane::ProgramIconPixmap(size).save(file, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
