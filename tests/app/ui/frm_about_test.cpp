/*
 * Qt Test cases for the About box: its title, fixed size and labels, and its deletion on Okay.
 * They also cover a hidden text on the acknowledgements label, which a double-click on the icon
 * shows only after the label itself was double-clicked.
 */
#include "app/ui/frm_about.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace corvane {
namespace {

class FrmAboutTest : public QObject {
  Q_OBJECT

 private slots:
  void ShowsTheTitleAndClosesOnOkay() {
    QWidget owner;
    auto* about = new FrmAbout(&owner);
    about->show();
    QCOMPARE(about->windowTitle(), QString("Corvane"));
    QCOMPARE(Label(*about, "LblTitle")->text(), QString("Corvane 2.88"));
    QCOMPARE(about->size(), QSize(338, 196));
    QVERIFY(!Label(*about, "LblCredits")->text().isEmpty());
    QPointer<FrmAbout> gone = about;
    about->findChild<QPushButton*>("CmdOkay")->click();
    // The box goes away through a deferred delete, so those posted events are processed before the
    // QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(gone.isNull());
  }

  void DedicationNeedsArmingFirst() {
    FrmAbout about;
    about.show();
    QLabel* icon = Label(about, "PicIcon");
    QLabel* thanks = Label(about, "LblAcknowledgements");
    const QString acknowledgements = thanks->text();

    QTest::mouseDClick(icon, Qt::LeftButton);
    QCOMPARE(thanks->text(), acknowledgements);

    // Double-clicking the acknowledgements label arms the icon; only the next double-click on the
    // icon changes the text.
    QTest::mouseDClick(thanks, Qt::LeftButton);
    QCOMPARE(thanks->text(), acknowledgements);
    QTest::mouseDClick(icon, Qt::LeftButton);
    QVERIFY(thanks->text() != acknowledgements);
    QVERIFY(!thanks->text().isEmpty());

    // A box loaded again starts unarmed.
    FrmAbout again;
    again.show();
    QTest::mouseDClick(Label(again, "PicIcon"), Qt::LeftButton);
    QCOMPARE(Label(again, "LblAcknowledgements")->text(), acknowledgements);
  }

 private:
  static QLabel* Label(const QWidget& window, const char* name) {
    return window.findChild<QLabel*>(name);
  }
};

}  // namespace
}  // namespace corvane

QTEST_MAIN(corvane::FrmAboutTest)
#include "frm_about_test.moc"
