#pragma once

#include <QString>

namespace vorix {

// Formats a number with a display mask in the notation the screens use
// ("#,###,###,##0.00", ",0.000", "0", "R$ #,##0.00;-R$ #,##0.00"): '0' is a
// digit always shown, '#' a digit shown when significant, '.' the place of the
// decimal separator, ',' anywhere before it turns thousands grouping on; other
// characters are copied as they stand, text in quotes too. An optional second
// section (after ';') formats negative numbers, a third one zero. Output uses
// the Brazilian separators (1.234,50). Rounding is half away from zero.
QString formatWithMask(double value, const QString &mask);

} // namespace vorix
