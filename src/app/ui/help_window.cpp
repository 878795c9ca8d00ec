/*
 * Finds or makes one text-browser window under its owner, points it at the page and brings it to
 * the front.
 */
#include "app/ui/help_window.h"

#include <QFile>
#include <QTextBrowser>
#include <QUrl>

namespace corvane {

void ShowHelpWindow(const std::filesystem::path& page, QWidget* owner) {
  // Looking the window up by objectName among the owner's children keeps it to one window; after
  // it closes it is deleted, and the next call builds a fresh one.
  auto* browser = owner->findChild<QTextBrowser*>("FrmHelp");
  if (!browser) {
    browser = new QTextBrowser(owner);
    browser->setObjectName("FrmHelp");
    // A window of its own that closes with its owner.
    browser->setWindowFlag(Qt::Window);
    browser->setAttribute(Qt::WA_DeleteOnClose);
    browser->setWindowTitle("Corvane - Help");
    browser->setAccessibleName("Corvane - Help");
    browser->setOpenExternalLinks(true);
    browser->resize(720, 560);
  }
  // On a reused window this replaces the page that was showing.
  browser->setSource(QUrl::fromLocalFile(QFile::decodeName(page.c_str())));
  browser->show();
  browser->raise();
  browser->activateWindow();
}

}  // namespace corvane
