// Saves a picture of a page when VARNHOLT_SHOTS_DIR names a folder (to look at the pages with a
// real codeplug); does nothing otherwise.
#pragma once

#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>

namespace varnholt::test {

inline void SaveShot(QWidget& page, const char* name) {
  const char* dir = std::getenv("VARNHOLT_SHOTS_DIR");
  if (!dir || !*dir) return;
  page.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name)));
}

inline void SaveShotPixmap(const QPixmap& picture, const char* name) {
  const char* dir = std::getenv("VARNHOLT_SHOTS_DIR");
  if (!dir || !*dir) return;
  picture.save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name)));
}

}  // namespace varnholt::test
