#include "app/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <map>
#include <mutex>
#include <utility>

#include "support/Translate.h"

namespace varnholt {

namespace {

std::string g_started_setting;

// The core's texts through Qt's catalogues. The translated text is kept, so the pointer handed
// back stays valid; there are only as many entries as marked texts.
const char* TranslateCoreText(const char* context, const char* text) {
  static std::mutex mutex;
  static std::map<std::pair<std::string, std::string>, std::string> cache;
  const QString translated = QCoreApplication::translate(context, text);
  const QByteArray utf8 = translated.toUtf8();
  if (utf8 == text) return nullptr;
  std::lock_guard<std::mutex> lock(mutex);
  auto [it, added] = cache.try_emplace({context, text}, utf8.toStdString());
  if (!added) it->second = utf8.toStdString();
  return it->second.c_str();
}

bool HasCatalogue(const QString& code) {
  return code == "en" || QFile::exists(QString(":/i18n/varnholt_%1.qm").arg(code));
}

QString ChooseCode(const std::string& setting) {
  const QString wanted = QString::fromStdString(setting);
  if (!wanted.isEmpty() && HasCatalogue(wanted)) return wanted;
  // The desktop's languages in its order of preference; the first we have wins.
  for (const QString& ui : QLocale::system().uiLanguages()) {
    const QString code = ui.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    if (HasCatalogue(code)) return code;
  }
  return "en";
}

}  // namespace

const std::vector<WindowLanguage>& WindowLanguages() {
  static const std::vector<WindowLanguage> languages = {
      {"en", QStringLiteral("English")},
      {"de", QStringLiteral("Deutsch")},
      {"es", QStringLiteral("Español")},
  };
  return languages;
}

bool LoadCatalogues(const QString& code, QTranslator& own, QTranslator& qt) {
  if (!own.load(QString(":/i18n/varnholt_%1.qm").arg(code))) return false;
  // Qt's own texts (the standard buttons of message boxes and file dialogs), where installed.
  (void)qt.load(QLocale(code), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return true;
}

void TranslateCoreTexts() {
  SetTranslator(&TranslateCoreText);
}

QString InstallLanguage(QCoreApplication& app, const std::string& setting) {
  g_started_setting = setting;
  const QString code = ChooseCode(setting);
  if (code == "en") return code;
  auto* own = new QTranslator(&app);
  auto* qt = new QTranslator(&app);
  if (!LoadCatalogues(code, *own, *qt)) return "en";
  app.installTranslator(own);
  if (!qt->isEmpty()) app.installTranslator(qt);
  TranslateCoreTexts();
  return code;
}

const std::string& StartedLanguageSetting() {
  return g_started_setting;
}

}  // namespace varnholt
