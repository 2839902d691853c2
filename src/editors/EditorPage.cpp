#include "editors/EditorPage.h"

namespace varnholt {

EditorPage::EditorPage(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {}

}  // namespace varnholt
