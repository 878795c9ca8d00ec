#ifndef CORVANE_APP_UI_FRM_ABOUT_H_
#define CORVANE_APP_UI_FRM_ABOUT_H_

#include <QWidget>

class QLabel;

namespace corvane {

// The About box. A double-click on the acknowledgements arms it; a
// double-click on the icon while armed shows the dedication in their place.
// Each new box starts unarmed.
class FrmAbout : public QWidget {
  Q_OBJECT

 public:
  explicit FrmAbout(QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* icon_;
  QLabel* acknowledgements_;
  bool armed_ = false;
};

}  // namespace corvane

#endif  // CORVANE_APP_UI_FRM_ABOUT_H_
