/*
 * Creates named child controls with the program's shared look: buttons at a given geometry, and
 * white labels in the label font.
 */
#include "core/ui/window_controls.h"

#include <QLabel>
#include <QPushButton>

#include "core/ui/window_look.h"

namespace corvane {

QPushButton* WindowButton(QWidget* parent, const char* name,
                          const QString& caption, const QRect& geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  button->setAutoDefault(false);
  return button;
}

QLabel* WhiteLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(LabelFont());
  // The transparent background lets the parent's painted backdrop show through behind the text.
  label->setStyleSheet("color: white; background: transparent;");
  return label;
}

QLabel* WhiteLabel(QWidget* parent, const char* name, const QString& text,
                   const QRect& geometry) {
  // Builds the label with the shared look first, then places it.
  QLabel* label = WhiteLabel(parent, name, text);
  label->setGeometry(geometry);
  return label;
}

}  // namespace corvane
