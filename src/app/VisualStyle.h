// The visual styles the program offers (the toolkit's stock styles), and applying one.
#pragma once

#include <QString>
#include <QStringList>

namespace varnholt {

QStringList VisualStyleNames();  // sorted
// Applies a style by name; false (and the current style kept) when it cannot be applied.
bool ApplyVisualStyle(const QString& name);
QString ActiveVisualStyle();

}  // namespace varnholt
