#pragma once

#include <QLineEdit>
#include <functional>
#include <utility>

class QMenu;

namespace vorix {

// Single-line edit for numbers, with the Brazilian separators (1.234,56).
//
// While focused the text is the plain number in fixed notation; while not
// focused the control paints the value grouped in thousands (ShowSeparator)
// without touching the text. Typing is filtered key by key: digits, the sign
// (the minus key toggles it), one decimal separator (',' or '.') and at most
// Decimals decimals. A paste (keys, menu or the mouse's selection) must be a
// number and leave one: digits, grouped or not, a sign at the start and one
// decimal separator. The text holds at most MaxLength characters, far more than
// a number keeps, so it never reads as an infinite value. With a range set,
// leaving the control with the value outside it is refused.
class TNumEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(quint8 Decimals READ Decimals WRITE setDecimals)
    Q_PROPERTY(bool ShowSeparator READ ShowSeparator WRITE setShowSeparator)
    Q_PROPERTY(double Value READ Value WRITE setValue)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE setMaxValue)
    Q_PROPERTY(double MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(bool Ctl3D READ Ctl3D WRITE setCtl3D)

public:
    using OutOfRangeHandler = std::function<void(TNumEdit &)>;

    // Longest text the edit takes.
    static constexpr int MaxLength = 32;

    explicit TNumEdit(QWidget *parent = nullptr);

    quint8 Decimals() const { return m_decimals; }
    // Rewrites the text as the current value with the new number of decimals.
    void setDecimals(quint8 decimals);

    // Left, right (the default) or centred; the text is always centred vertically.
    Qt::Alignment Alignment() const;
    void setAlignment(Qt::Alignment alignment);

    bool ShowSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool show);

    // Off: a framed control is painted, while not focused, with a flat
    // one-pixel frame instead of the style's panel.
    bool Ctl3D() const { return m_ctl3D; }
    void setCtl3D(bool ctl3D);

    // Reads the digits of the text and its first decimal separator, skipping
    // everything else; a leading '-' makes it negative. A text equal to the
    // object name (a placeholder) reads 0.
    double Value() const;
    void setValue(double value);

    // Both 0: no range. Otherwise the value must lie within [MinValue, MaxValue].
    double MaxValue() const { return m_maxValue; }
    void setMaxValue(double value) { m_maxValue = value; }
    double MinValue() const { return m_minValue; }
    void setMinValue(double value) { m_minValue = value; }

    // Called when leaving is refused because the value is out of range; a
    // beep when not set.
    const OutOfRangeHandler &OnOutOfRange() const { return m_onOutOfRange; }
    void setOnOutOfRange(OutOfRangeHandler handler) { m_onOutOfRange = std::move(handler); }

    // What the control paints while it does not have the focus.
    QString unfocusedText() const;

protected:
    virtual void beep();

    // The edit's context menu: the standard one, its Paste filtered as Ctrl+V is.
    QMenu *createContextMenu();

    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // `event` is the key's, or null for a paste from the menu or the mouse.
    void type(QChar c, QKeyEvent *event);
    void toggleSign();
    bool inRange() const;
    void refuseToLeave();
    void removeFrom(int position);

    quint8 m_decimals = 2;
    bool m_showSeparator = true;
    bool m_ctl3D = true;
    double m_maxValue = 0;
    double m_minValue = 0;
    OutOfRangeHandler m_onOutOfRange;
    bool m_mouseEntry = false;   // focus came from a click: its release selects all
    bool m_away = false;         // focus lost to a popup or another window, not left
    bool m_reporting = false;    // inside OnOutOfRange
    bool m_pasteSelection = false; // the paste under way takes the mouse's selection
};

} // namespace vorix
