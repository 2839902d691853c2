// Messages that close themselves: the OK button counts the seconds down and the box goes away
// without a click.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "app/QtServices.h"
#include "gtest/gtest.h"

namespace varnholt::test {
namespace {

TEST(TimedMessage, CountsDownOnItsButtonAndClosesItself) {
  QtPrompter prompter(QStringLiteral("Varnholt"));
  QString seen_caption;
  QString seen_button;
  QTimer::singleShot(200, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen_caption = box->windowTitle();
    seen_button = box->button(QMessageBox::Ok)->text();
  });
  // Returns only when the box has closed itself: nothing here clicks it.
  prompter.ShowTimedMessage("No more channel space available.", PromptIcon::Error, 1);
  EXPECT_EQ(seen_caption, "Varnholt");
  EXPECT_EQ(seen_button, " OK 1 ");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Most boxes carry the program's name; a captioned error (the password checks) its own caption.
TEST(TimedMessage, CaptionedErrorsCarryTheirCaption) {
  QtPrompter prompter(QStringLiteral("Varnholt"));
  QString seen_caption;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen_caption = box->windowTitle();
    box->accept();
  });
  prompter.CaptionedError("Error", "Power-On password must be 8 characters in length, or empty");
  EXPECT_EQ(seen_caption, "Error");
}

}  // namespace
}  // namespace varnholt::test
