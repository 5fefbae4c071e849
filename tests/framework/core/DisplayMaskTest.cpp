/*
 * Checks formatWithMask against a table of cases. Each case pairs a mask and a number with the
 * exact text expected, where "." groups thousands and "," comes before the decimals.
 */
#include "framework/core/DisplayMask.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

struct MaskCase {
    const char *mask;
    double value;
    const char *expected;
};

class DisplayMasks : public ::testing::TestWithParam<MaskCase> {};

TEST_P(DisplayMasks, FormatWithBrazilianSeparators)
{
    const MaskCase &c = GetParam();
    EXPECT_EQ(vorix::formatWithMask(c.value, QString::fromUtf8(c.mask)), QString::fromUtf8(c.expected))
        << c.mask << " " << c.value;
}

// The cases expect 999.995 to round up to 1.000,00, 2.675 to give 2,68, and -0.4 under "0" to show
// as 0 with no sign. "#" shows nothing for 0, "0" pads with zeros, and ";" gives separate formats
// for negatives and for zero. CASE_NAMES_BY names each case after its mask.
INSTANTIATE_TEST_SUITE_P(
    Masks, DisplayMasks,
    ::testing::Values(MaskCase{"#,###,###,##0.00", 1234567.891, "1.234.567,89"},
                      MaskCase{"#,###,###,##0.00", 0, "0,00"},
                      MaskCase{"#,###,###,##0.00", -1234.5, "-1.234,50"},
                      MaskCase{"#,###,###,##0.00", 999.995, "1.000,00"},
                      MaskCase{"#,###,###,##0.00", 2.675, "2,68"},
                      MaskCase{",0.000", 1234.5, "1.234,500"},
                      MaskCase{",0.000", 0.0004, "0,000"},
                      MaskCase{"0", 1234.5, "1235"},
                      MaskCase{"0", -0.4, "0"},
                      MaskCase{"0.####", 1.5, "1,5"},
                      MaskCase{"#.##", 0, ""},
                      MaskCase{"000", 7, "007"},
                      MaskCase{"R$ #,##0.00", 1500, "R$ 1.500,00"},
                      MaskCase{"0.00 %", 12.345, "12,35 %"},
                      MaskCase{"#,##0.00;(#,##0.00)", -5, "(5,00)"},
                      MaskCase{"#,##0.00;-#,##0.00;\"zero\"", 0, "zero"},
                      MaskCase{"#,##0", 1234567, "1.234.567"}),
    CASE_NAMES_BY(mask));
