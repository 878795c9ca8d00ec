/*
 * Tracks whether F9 and F10 are held down by watching every key event the application delivers,
 * through one event filter installed on the application object by Instance. IsHeld only reads the
 * two flags the filter keeps. The filter never consumes an event, so keys still reach their
 * widgets.
 */
#include "maker/ui/held_keys.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>

namespace corvane {

HeldKeys::HeldKeys(QObject* parent) : QObject(parent) {
  parent->installEventFilter(this);
}

// The QPointer goes null if the filter object is destroyed, so the next call makes and installs a
// new one.
const HeldKeys& HeldKeys::Instance() {
  static QPointer<HeldKeys> instance;
  if (!instance) instance = new HeldKeys(QCoreApplication::instance());
  return *instance;
}

bool HeldKeys::IsHeld(Qt::Key key) const {
  if (key == Qt::Key_F9) return f9_;
  if (key == Qt::Key_F10) return f10_;
  return false;
}

bool HeldKeys::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // A held key repeats as press and release pairs; it is held until a
      // release that is not one of them.
      const bool held =
          event->type() == QEvent::KeyPress || key->isAutoRepeat();
      if (key->key() == Qt::Key_F9) f9_ = held;
      if (key->key() == Qt::Key_F10) f10_ = held;
      break;
    }
    case QEvent::ApplicationStateChange:
      if (QGuiApplication::applicationState() != Qt::ApplicationActive) {
        f9_ = f10_ = false;
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace corvane
