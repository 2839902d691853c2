// What scripts/check-untranslated reports: each line marked "reported" and no other.
#include "app/Fixture.h"  // "An include"

/* "A block comment" */
constexpr const char* kRecentSection = "Recent";
// This string is wrapped in QT_TRANSLATE_NOOP and carries no "reported" mark, like the tr and
// translate calls below.
const char* const kCaptions[] = {QT_TRANSLATE_NOOP("varnholt::Fixture", "Marked caption")};

void Fixture::Build() {
  setObjectName("FixtureForm");
  auto* title = new QLabel("Channels", this);  // reported
  title->setToolTip(tr("A tooltip in tr"));
  box->addItem(QStringLiteral("None"), 0);  // reported
  box->setPlaceholderText(QCoreApplication::translate("varnholt::Fixture", "Search"));
  // The lines through the qWarning call carry no mark: object names, key sequences, settings keys,
  // filters, units, models, patterns and warnings.
  auto* action = findChild<QAction*>("Save As");
  for (int i = 0; i < count; ++i) list << QString("Row %1").arg(i);  // reported
  QMetaObject::invokeMethod(this, [this] { ShowNote("Saved in a lambda"); });  // reported
  QKeySequence keys("Ctrl+S");
  // This character literal holds a double quote, and the string on the next line is still marked.
  const char quote = '"';
  note = "After a character literal";  // reported
  prompter.Error(R"(A raw "text")");  // reported
  ini.GetString("Misc", "Language", "");
  out.Set("Recent", "File1", path);
  filter = "*.csv";
  units = "259.2 Hz ";
  model = "MD380 400-480 MHz";
  suffix = "rdt";
  mime = "application/x-varnholt-list-rows";
  pattern = QRegularExpression(QStringLiteral("[0-9]*"));
  spaced = QStringLiteral("%1, %2").arg(a, b);
  sample = SampleText("Massachusetts 12");
  abbreviation = "DTMF";  // reported
  key = "NewAction";
  qWarning("a developer's message");
  // A tr call continued across two lines is unmarked, while two plain literals written side by
  // side are marked.
  multi = tr("A sentence "
             "over two lines");
  glued = "Part one " "part two";  // reported
}
