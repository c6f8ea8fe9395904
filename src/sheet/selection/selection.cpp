#include "sheet/selection/selection.h"

namespace pavilune {

Selection::~Selection() = default;

} // namespace pavilune
