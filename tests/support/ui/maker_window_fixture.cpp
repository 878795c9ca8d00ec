/*
 * Holds the helpers the maker window tests share. init gives each test function a fresh folder,
 * scripted dialogs and manual time; cleanup deletes every top-level window after it. The lookups
 * find children by object name and return null when none matches. Click also checks that the
 * button is visible and enabled.
 */
#include "support/ui/maker_window_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace corvane::testing {

ToolServices MakerWindowFixture::Services() {
  // The services hand the windows the scripted dialogs and this test's folder as the program
  // folder.
  return {dialogs_.get(), nullptr, {}, folder_->path()};
}

QString MakerWindowFixture::Path(std::string_view name) {
  return QString::fromStdString((*folder_ / name).string());
}

std::string MakerWindowFixture::File(std::string_view name) {
  return ReadBytes(*folder_ / name);
}

QPushButton* MakerWindowFixture::Button(QWidget* window, const char* name) {
  return window->findChild<QPushButton*>(name);
}

void MakerWindowFixture::Click(QWidget* window, const char* name) {
  QPushButton* button = Button(window, name);
  // A failed check marks the test failed and returns from this helper only, so the calling test
  // goes on.
  QVERIFY2(button && button->isVisible() && button->isEnabled(), name);
  // Sends a real press and release at the button, rather than calling click().
  QTest::mouseClick(button, Qt::LeftButton);
}

QLabel* MakerWindowFixture::Label(QWidget* window, const char* name) {
  return window->findChild<QLabel*>(name);
}

QString MakerWindowFixture::Text(QWidget* window, const char* label) {
  return Label(window, label)->text();
}

QStringList MakerWindowFixture::Labels(QWidget* window) {
  return {Text(window, "Label1"), Text(window, "Label2"),
          Text(window, "Label3")};
}

QWidget* MakerWindowFixture::TopLevel(const QString& name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // Hidden windows are skipped, so a window that was hidden but not deleted is not returned.
    if (window->objectName() == name && !window->isHidden()) return window;
  }
  return nullptr;
}

void MakerWindowFixture::init() {
  folder_ = std::make_unique<TempFolder>();
  dialogs_ = std::make_unique<ScriptedDialogs>();
  time_ = std::make_unique<ManualTime>();
}

void MakerWindowFixture::cleanup() {
  // Deletes hidden top-level widgets too, so no window carries over into the next test function.
  for (QWidget* window : QApplication::topLevelWidgets()) delete window;
}

}  // namespace corvane::testing
