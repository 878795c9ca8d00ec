#include "app/ui/frm_about.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/product.h"
#include "app/ui/program_icon.h"
#include "core/ui/window_look.h"

namespace corvane {
namespace {

constexpr char kCredits[] = "Written by the Corvane team.";
constexpr char kAcknowledgements[] =
    "Thanks to all who sent us lyrics, bug reports and ideas.";
constexpr char kDedication[] = "For everyone who sings along, in tune or not.";

QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& text,
                   const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

FrmAbout::FrmAbout(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName("FrmAbout");
  setWindowTitle(kProductName);
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(Twips(5070), Twips(2940));
  CentreOnScreen(this);

  icon_ = PlaceLabel(this, "PicIcon", QString(), TwipsRect(240, 240, 720, 720));
  icon_->setPixmap(ProgramIconPixmap(Twips(720)));

  QLabel* title = PlaceLabel(this, "LblTitle", kProductTitle,
                             TwipsRect(1200, 240, 3630, 480));
  QFont title_font = title->font();
  title_font.setPointSizeF(title_font.pointSizeF() * 1.6);
  title_font.setBold(true);
  title->setFont(title_font);

  PlaceLabel(this, "LblCredits", kCredits, TwipsRect(1200, 780, 3630, 600));
  acknowledgements_ = PlaceLabel(this, "LblAcknowledgements", kAcknowledgements,
                                 TwipsRect(1200, 1440, 3630, 600));

  auto* separator = new QFrame(this);
  separator->setObjectName("Line1");
  separator->setFrameShape(QFrame::HLine);
  separator->setFrameShadow(QFrame::Sunken);
  separator->setGeometry(TwipsRect(120, 2115, 4830, 30));

  auto* okay = new QPushButton("Okay", this);
  okay->setObjectName("CmdOkay");
  okay->setGeometry(TwipsRect(3735, 2280, 1095, 375));
  okay->setDefault(true);
  connect(okay, &QPushButton::clicked, this, &QWidget::close);

  icon_->installEventFilter(this);
  acknowledgements_->installEventFilter(this);
}

bool FrmAbout::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    if (watched == acknowledgements_) armed_ = true;
    if (watched == icon_ && armed_) acknowledgements_->setText(kDedication);
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace corvane
