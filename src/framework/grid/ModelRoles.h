#pragma once

#include <Qt>

namespace vorix {

// Item roles shared by the datasets and the grids that show them. A grid finds
// a model column by the field name its horizontal header gives for this role.
constexpr int FieldNameRole = Qt::UserRole + 1;

} // namespace vorix
