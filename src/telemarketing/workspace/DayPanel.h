#pragma once

#include <QColor>
#include <QDate>
#include <QFrame>

class QLabel;

namespace vorix {

// One day of the week strip: day name, date and the number of customers
// scheduled for that day. The labels inside let the mouse through, so a
// click anywhere on the panel is a click on the panel. Disabled panels still
// report clicks (the strip records the day clicked even then).
class DayPanel : public QFrame {
    Q_OBJECT
public:
    enum class Bevel { Flat, Raised, Lowered };

    static constexpr int PanelWidth = 110;
    static constexpr int PanelHeight = 38;
    static constexpr int CountBoxWidth = 38;

    static const QColor NotSelectedBorder;
    static const QColor NotSelectedFill;
    static const QColor EmptyCount;
    static const QColor Count;
    static const QColor SelectedBorder;
    static const QColor SelectedFill;
    static const QColor SelectedCount;

    // weekday: Sunday 1 … Saturday 7.
    explicit DayPanel(int weekday, QWidget *parent = nullptr);

    int weekday() const { return m_weekday; }
    // "Dom", "Seg", … "Sab"; empty outside 1..7.
    static QString dayName(int weekday);

    QString dateText() const;
    void setDateText(const QString &text);
    void setDate(QDate date);
    // The date text read as dd/MM/yyyy; invalid when it cannot be read.
    QDate date() const;

    int count() const { return m_count; }
    QString countText() const;
    // Writes the number; the label's colour follows when not selected.
    void setCount(int count);

    void paintSelected();
    void paintNotSelected();
    // Drawn blue, which is what "selected" means when the panel is clicked.
    bool isDrawnSelected() const { return m_drawnSelected; }

    Bevel bevel() const { return m_bevel; }
    void setBevel(Bevel bevel);

    QColor borderColor() const;
    QColor fillColor() const;
    QColor countColor() const;

signals:
    void clicked(int weekday);

protected:
    bool event(QEvent *event) override;

private:
    void paint(const QColor &border, const QColor &fill, const QColor &countText);

    int m_weekday;
    int m_count = 0;
    bool m_drawnSelected = false;
    bool m_pressed = false;
    Bevel m_bevel = Bevel::Flat;
    QLabel *m_name;
    QLabel *m_date;
    QFrame *m_countBox;
    QLabel *m_countLabel;
};

} // namespace vorix
