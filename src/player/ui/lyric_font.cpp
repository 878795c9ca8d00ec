#include "player/ui/lyric_font.h"

#include <QLabel>

#include "core/ui/dialog_seam.h"

namespace corvane {

QFont LyricFont() {
  QFont font("Tahoma");
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(18);
  return font;
}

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
