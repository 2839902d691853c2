#include "editors/EditorPage.h"

namespace varnholt {

EditorPage::EditorPage(PageContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {}

}  // namespace varnholt
