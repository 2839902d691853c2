// Varnholt: codeplug editor for the MD-380 family of DMR radios.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include "app/MainForm.h"
#include "app/QtServices.h"

using namespace varnholt;

namespace {
// An INI file beside the executable wins (portable use); otherwise the user's config folder.
QString ResolveIniPath() {
  QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("varnholt.ini");
  if (QFileInfo::exists(beside)) return beside;
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath("varnholt.ini");
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Varnholt");
  QApplication::setOrganizationName("Varnholt");
  QApplication::setApplicationVersion(QString("%1.%2.%3")
                                          .arg(VARNHOLT_VERSION_MAJOR)
                                          .arg(VARNHOLT_VERSION_MINOR)
                                          .arg(VARNHOLT_VERSION_PATCH));

  CCommon common;
  QString decimal = QLocale::system().decimalPoint();
  common.decimal_sign = decimal == "," ? ',' : '.';
  common.warning_beep = true;
  common.program_directory = QCoreApplication::applicationDirPath().toStdString();
  common.data_directory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();

  QtPrompter prompter(QApplication::applicationName());
  QtBeeper beeper;
  QtKeyboard keyboard;
  SystemClock clock;
  QtMainDialogs dialogs;
  MainFormOptions options{ResolveIniPath(), QDir::homePath()};
  TMainForm window(common, prompter, beeper, keyboard, clock, dialogs, options);
  prompter.SetParent(&window);
  window.show();
  return app.exec();
}
