#pragma once

#include <QDate>
#include <QObject>
#include <QWidget>
#include <array>

class QTimer;
class QToolButton;

namespace vorix {

class DayPanel;

namespace week {

// Weekday numbering of the strip: Sunday 1 … Saturday 7.
int diaSemana(QDate date);
// The Sunday that starts the week of date.
QDate domingoDaSemana(QDate date);

} // namespace week

// Keeps a burst of clicks on a week button from moving more than one week:
// a click acts only when the guard is ready (tag 1); every click, acting or
// not, restarts the timer and cools the guard down (tag 2) until it fires.
class ClickGuard : public QObject {
public:
    static constexpr int DefaultInterval = 800;
    enum Tag { Ready = 1, CoolingDown = 2 };

    explicit ClickGuard(QObject *parent = nullptr);

    // Whether this click may act.
    bool click();

    int tag() const { return m_tag; }
    int interval() const;
    void setInterval(int milliseconds);
    // Milliseconds until ready again; -1 when not cooling down.
    int remainingTime() const;

private:
    QTimer *m_timer;
    int m_tag = Ready;
};

// The strip of seven day panels, Sunday to Saturday, between the previous-
// and next-week buttons. It chooses the day of the customer queue shown; the
// queue itself belongs to the workspace, which listens to filterDay and
// weekChanged and answers a week change by reloading the queue and calling
// setCount for every day and then chooseShownDayAgain().
class WeekStrip : public QWidget {
    Q_OBJECT
public:
    enum Mode { SemanaAtual = 0, ProximaSemana = 1, SemanaAnterior = 2 };

    explicit WeekStrip(QWidget *parent = nullptr);

    // Today as the server tells it; the strip never reads the clock.
    void setToday(QDate dataAtual);
    QDate dataAtual() const { return m_dataAtual; }
    int diaSemanaAtual() const { return m_diaSemanaAtual; }

    // 0 current week (selects today), 1 next week, 2 previous week.
    void preencheSemana(int mode);

    // Selects the panel and filters the queue for its day; on the panel
    // already drawn selected it only flattens the bevel.
    void selecionaDia(DayPanel *panel);
    void selecionaDia(int weekday);

    // The date text of the panel; today when it cannot be read, an invalid
    // date for a weekday outside 1..7.
    QDate dataDoPainel(int weekday) const;

    // Writes the day's count, draws the panel as not selected and enables it
    // only from today on.
    void setCount(int weekday, int count);

    // After the counters are recomputed: today's panel in the current week,
    // no day (the impossible day 01/01/1900) in any other.
    void chooseShownDayAgain();

    int V_SemanaSelecionada() const { return m_semanaSelecionada; }
    void setV_SemanaSelecionada(int weekday) { m_semanaSelecionada = weekday; }

    DayPanel *selectedPanel() const { return m_selected; }
    DayPanel *panel(int weekday) const;
    QToolButton *previousWeekButton() const { return m_previous; }
    QToolButton *nextWeekButton() const { return m_next; }
    ClickGuard &clickGuard() { return *m_clickGuard; }

    QDate mondayShown() const { return dataDoPainel(2); }
    QDate currentSunday() const;
    bool isCurrentWeek() const;

    // What filterDay carries when no day is to be shown.
    static QDate noDayAfterWeekChange() { return QDate(1800, 1, 1); }
    static QDate noDayAfterRecount() { return QDate(1900, 1, 1); }

signals:
    void filterDay(QDate day);
    void weekChanged(QDate monday);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void shiftDays(int days);
    void showNoDay(QDate impossibleDay);
    void weekButtonClicked(QToolButton *button, int mode);
    void panelClicked(int weekday);

    QDate m_dataAtual;
    int m_diaSemanaAtual = 0;
    int m_semanaSelecionada = 0;
    std::array<DayPanel *, 7> m_panels{};
    DayPanel *m_selected = nullptr;
    QToolButton *m_previous;
    QToolButton *m_next;
    ClickGuard *m_clickGuard;
};

} // namespace vorix
