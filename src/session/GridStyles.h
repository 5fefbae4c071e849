#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace vorix {

// One look of a grid element: background, text colour and font.
struct GridStyle {
    QString name;
    QColor background;
    QColor text;
    QFont font;
};

// The colours and fonts of a grid view, element by element. Screens borrow the
// session's sheets so every grid of the module looks the same.
struct GridStyleSheet {
    QString caption;
    GridStyle content;
    GridStyle contentEven;
    GridStyle contentOdd;
    GridStyle selection;
    GridStyle inactive;
    GridStyle footer;
    GridStyle group;
    GridStyle groupByBox;
    GridStyle header;
    GridStyle indicator;
    GridStyle preview;
    bool hasBandHeader = false;
    GridStyle bandHeader;
};

GridStyleSheet standardGridStyleSheet();        // "Default"
GridStyleSheet standardBandedGridStyleSheet();  // "Default2"

} // namespace vorix
