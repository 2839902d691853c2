// The window's language: the catalogues Varnholt has, and installing one at start. The command
// line installs none and stays in English.
#pragma once

#include <QString>
#include <string>
#include <vector>

class QCoreApplication;
class QTranslator;

namespace varnholt {

struct WindowLanguage {
  QString code;  // the catalogue's suffix: "en", "de", "es"
  QString name;  // the language's own name: "English", "Deutsch", "Español"
};
// Every language of the window, English first.
const std::vector<WindowLanguage>& WindowLanguages();

// Installs the catalogues for a setting ("" follows the desktop's languages, else a code of
// WindowLanguages()): Varnholt's own, Qt's for its standard buttons, and the translator of the
// core's texts. Returns the code in use ("en" where no catalogue fits). Call once, before any
// window is made.
QString InstallLanguage(QCoreApplication& app, const std::string& setting);
// Loads a language's catalogues: Varnholt's own into `own`, Qt's (its standard buttons and
// dialogs, where installed) into `qt`. False when Varnholt has no catalogue for the code.
bool LoadCatalogues(const QString& code, QTranslator& own, QTranslator& qt);
// From now on the core's texts follow the installed catalogues.
void TranslateCoreTexts();

// The setting the program started with (a change in the Settings window waits for the next
// start).
const std::string& StartedLanguageSetting();

}  // namespace varnholt
