#pragma once

#include "telemarketing/customerview/CustomerChartRules.h"

#include <ostream>

namespace vorix {

// Bars in failure messages: {label, value}.
inline void PrintTo(const BarraGrafico &barra, std::ostream *os)
{
    *os << '{' << barra.rotulo.toStdString() << ", " << barra.valor << '}';
}

} // namespace vorix
