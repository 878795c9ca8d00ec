#include "player/ui/lyric_font.h"

#include <QLabel>

#include "core/ui/dialog_seam.h"
#include "core/ui/window_look.h"

namespace corvane {

QFont LyricFont() { return NamedFont("Tahoma", QFont::SansSerif, 18); }

void ChooseLyricFont(DialogSeam& dialogs, QWidget* owner,
                     const std::array<QLabel*, 3>& labels) {
  const QFont& current = labels[1]->font();
  QFont preset(current.family());
  preset.setPointSizeF(current.pointSizeF());
  const std::optional<QFont> chosen = dialogs.ChooseFont(owner, preset);
  if (!chosen) return;
  for (QLabel* label : labels) {
    QFont font = label->font();
    font.setFamily(chosen->family());
    font.setPointSizeF(chosen->pointSizeF());
    font.setBold(chosen->bold());
    font.setItalic(chosen->italic());
    label->setFont(font);
  }
}

}  // namespace corvane
