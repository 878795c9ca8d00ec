/*
 * Tests MediaPlayer against a 6 s tone WAV written once by initTestCase into a temporary folder
 * that all test functions share; each test function builds its own player. A player reads -1 as
 * its position while it has no playable file, and 0 after a good SetUrl. Playback runs on real
 * time, so the checks poll with timeouts and allow tolerances.
 */
#include "player/ui/media_player.h"

#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "support/ui/wav_writer.h"

namespace corvane {
namespace {

class MediaPlayerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    wav_ = folder_.filePath("tone.wav");
    testing::WriteToneWav(wav_.toStdString(), 6.0);
  }

  void OpensStoppedAtZero() {
    MediaPlayer player;
    // Before any URL is set, the position reads -1.
    QCOMPARE(player.CurrentPosition(), -1.0);
    QVERIFY2(player.SetUrl(wav_), qPrintable(player.ErrorString()));
    QCOMPARE(player.CurrentPosition(), 0.0);
    QVERIFY(!player.IsPlaying());
  }

  void PositionAdvancesAndPauseHoldsIt() {
    MediaPlayer player;
    QVERIFY(player.SetUrl(wav_));
    QVERIFY(player.Play());
    QTRY_VERIFY_WITH_TIMEOUT(player.CurrentPosition() > 0.3, 5000);
    player.Pause();
    QTest::qWait(100);
    const double held = player.CurrentPosition();
    QTest::qWait(400);
    // After a pause, the position may drift by less than 0.05 s over 400 ms.
    QVERIFY(qAbs(player.CurrentPosition() - held) < 0.05);
    QVERIFY(!player.IsPlaying());

    QVERIFY(player.Play());
    QTRY_VERIFY_WITH_TIMEOUT(player.CurrentPosition() > held + 0.2, 5000);
  }

  void StopThenPlayStartsAtZero() {
    MediaPlayer player;
    QVERIFY(player.SetUrl(wav_));
    QVERIFY(player.Play());
    QTRY_VERIFY_WITH_TIMEOUT(player.CurrentPosition() > 1.0, 5000);
    // Stop resets the position, so the next Play starts near 0, not from about 1 s.
    player.Stop();
    QVERIFY(player.Play());
    QTRY_VERIFY_WITH_TIMEOUT(player.IsPlaying(), 5000);
    QVERIFY2(player.CurrentPosition() < 0.5,
             qPrintable(QString::number(player.CurrentPosition())));
  }

  void SeekMovesThePosition() {
    MediaPlayer player;
    QVERIFY(player.SetUrl(wav_));
    QVERIFY(player.Play());
    QTRY_VERIFY_WITH_TIMEOUT(player.IsPlaying(), 5000);
    player.SetCurrentPosition(3.0);
    QTRY_VERIFY_WITH_TIMEOUT(player.CurrentPosition() >= 3.0, 5000);
    QVERIFY(player.CurrentPosition() < 4.5);
  }

  // After Stop, a position of -1 reads back as -1 until Play makes it non-negative.
  void NegativePositionReadsMinusOneUntilPlay() {
    MediaPlayer player;
    QVERIFY(player.SetUrl(wav_));
    player.Stop();
    player.SetCurrentPosition(-1);
    QCOMPARE(player.CurrentPosition(), -1.0);
    QVERIFY(player.Play());
    QVERIFY(player.CurrentPosition() >= 0.0);
  }

  // Rows: a file never written, text under a .wav name, a zero-byte file and, with an empty name,
  // the temporary folder itself.
  void UnplayableFilesAreErrors_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << "missing.wav" << QByteArray();
    QTest::newRow("text named .wav")
        << "lyrics.wav" << QByteArray("[00:01.00]not audio\r\n");
    QTest::newRow("empty") << "empty.mp3" << QByteArray("");
    QTest::newRow("folder") << "" << QByteArray();
  }

  void UnplayableFilesAreErrors() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString path = folder_.filePath(name);
    // A null QByteArray means the file is not created. QByteArray("") is empty but not null, so
    // the "empty" row does write a zero-byte file.
    if (!content.isNull()) {
      std::ofstream(path.toStdString(), std::ios::binary)
          << content.toStdString();
    }
    MediaPlayer player;
    QVERIFY(!player.SetUrl(path));
    QVERIFY(!player.ErrorString().isEmpty());
    QVERIFY(!player.Play());
    QCOMPARE(player.CurrentPosition(), -1.0);

    // The same player must recover after a failed SetUrl once a good file is given.
    QVERIFY2(player.SetUrl(wav_), qPrintable(player.ErrorString()));
    QVERIFY(player.Play());
  }

 private:
  QTemporaryDir folder_;
  QString wav_;
};

}  // namespace
}  // namespace corvane

QTEST_MAIN(corvane::MediaPlayerTest)
#include "media_player_test.moc"
