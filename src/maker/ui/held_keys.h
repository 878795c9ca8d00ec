#ifndef CORVANE_MAKER_UI_HELD_KEYS_H_
#define CORVANE_MAKER_UI_HELD_KEYS_H_

#include <QObject>

namespace corvane {

// Whether F9 or F10 is held down while a Corvane window is active, whichever
// widget has the focus. One application-wide event filter, installed the
// first time it is asked; keys count as released when the program stops
// being the active one, since their release is then never seen.
class HeldKeys : public QObject {
 public:
  static const HeldKeys& Instance();

  bool IsHeld(Qt::Key key) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit HeldKeys(QObject* parent);

  bool f9_ = false;
  bool f10_ = false;
};

}  // namespace corvane

#endif  // CORVANE_MAKER_UI_HELD_KEYS_H_
