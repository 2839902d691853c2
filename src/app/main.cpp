// Varnholt: codeplug editor for the MD-380 family of DMR radios.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QStandardPaths>
#include <string_view>

#include "app/Language.h"
#include "app/MainWindow.h"
#include "app/QtServices.h"
#include "support/IniFile.h"

using namespace varnholt;

namespace {
// An INI file beside the executable wins (portable use); otherwise the user's config folder.
QString ResolveIniPath() {
  QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("varnholt.ini");
  if (QFileInfo::exists(beside)) return beside;
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath("varnholt.ini");
}

void NameApplication() {
  QCoreApplication::setApplicationName("Varnholt");
  QCoreApplication::setOrganizationName("Varnholt");
  QCoreApplication::setApplicationVersion(
      QString("%1.%2.%3").arg(VARNHOLT_VERSION_MAJOR).arg(VARNHOLT_VERSION_MINOR).arg(VARNHOLT_VERSION_PATCH));
}

void DescribeCommandLine(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      "Codeplug editor for the MD-380 family of DMR radios.\n"
      "Opens .rdt codeplugs and raw radio memory, edits them on sixteen pages, reads and writes the\n"
      "radio over USB and keeps the DMR ID and repeater databases; varnholt-cli does the same from a\n"
      "terminal.");
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument("files",
                               "Codeplug files (.rdt, or raw radio memory .bin/.img) to open into the slots, "
                               "starting at the selected slot.",
                               "[FILE...]");
}

// --help and --version answer without a display.
bool OnlyAsksForInformation(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "--help" || a == "-h" || a == "-?" || a == "--help-all" || a == "--version" || a == "-v") return true;
  }
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  if (OnlyAsksForInformation(argc, argv)) {
    QCoreApplication info(argc, argv);
    NameApplication();
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.process(info);  // prints and exits
    return 0;
  }
  QApplication app(argc, argv);
  NameApplication();
  QApplication::setDesktopFileName("io.github.varnholt.Varnholt");
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256}) icon.addFile(QString(":/icons/varnholt-%1.png").arg(size));
  QApplication::setWindowIcon(icon);
  QCommandLineParser parser;
  DescribeCommandLine(parser);
  parser.process(app);
  // The language comes before any window: every text is translated as it is made.
  const QString ini_path = ResolveIniPath();
  InstallLanguage(app, IniFile::Load(ini_path.toStdString()).GetString("Misc", "Language", ""));

  Workspace workspace;
  QString decimal = QLocale::system().decimalPoint();
  workspace.decimal_sign = decimal == "," ? ',' : '.';
  workspace.warning_beep = true;
  workspace.program_directory = QCoreApplication::applicationDirPath().toStdString();
  workspace.data_directory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();

  QtPrompter prompter(QApplication::applicationName());
  QtBeeper beeper;
  QtKeyboard keyboard;
  SystemClock clock;
  QtMainDialogs dialogs;
  MainWindowOptions options{ini_path, QDir::homePath()};
  MainWindow window(workspace, prompter, beeper, keyboard, clock, dialogs, options);
  window.SetCommandLineFiles(parser.positionalArguments());
  prompter.SetParent(&window);
  window.show();
  return app.exec();
}
