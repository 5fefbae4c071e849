#pragma once

#include "support/QtPrinters.h"

#include <cctype>
#include <string>

// A readable name for a parameterised test case: its description with
// everything but letters and digits turned into underscores.
inline std::string caseName(const char *text, std::size_t index)
{
    std::string name;
    for (const char *c = text ? text : ""; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name.empty() ? "case" + std::to_string(index) : name + "_" + std::to_string(index);
}

// For INSTANTIATE_TEST_SUITE_P: names the cases by one of their text fields.
#define CASE_NAMES_BY(field) [](const auto &info) { return caseName(info.param.field, info.index); }
