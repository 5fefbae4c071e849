/*
 * Keeps the strip of seven day panels in step with the server's today and tells the workspace
 * which queue day to show. setToday must come first, because currentSunday, the enabled state of
 * past days and every fallback date derive from it. preencheSemana fills or shifts the panel
 * dates, and selecionaDia and showNoDay decide the single selected panel and emit filterDay. The
 * week buttons pass through ClickGuard, so a burst of clicks moves one week. The disabled
 * previous-week button is watched by an event filter, so its clicks still set the selected
 * weekday.
 */
#include "telemarketing/workspace/WeekStrip.h"

#include "framework/core/UiGuard.h"
#include "telemarketing/workspace/DayPanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

namespace vorix {

namespace week {

int diaSemana(QDate date)
{
    // Qt numbers Monday 1 to Sunday 7; modulo 7 turns Sunday into 0, and adding 1 gives Sunday 1,
    // Monday 2, Saturday 7. A Wednesday is 3 % 7 + 1 = 4.
    return date.dayOfWeek() % 7 + 1;
}

QDate domingoDaSemana(QDate date)
{
    // Goes back diaSemana - 1 days: from a Wednesday (4) that is addDays(-3), the Sunday before.
    return date.addDays(1 - diaSemana(date));
}

} // namespace week

// ClickGuard ------------------------------------------------------------------

ClickGuard::ClickGuard(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("TimerControlaClick"));
    m_timer->setInterval(DefaultInterval);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] { guarded([this] { m_tag = Ready; }); });
}

bool ClickGuard::click()
{
    // The tag is read before it is overwritten, and the timer restarts on every click, so a burst
    // keeps extending the cooldown. With 800 ms and clicks at 0, 500 and 1200 ms, only the click
    // at 0 acts, and the guard is ready again at 2000 ms.
    const bool ready = m_tag == Ready;
    m_tag = CoolingDown;
    m_timer->start();
    return ready;
}

int ClickGuard::interval() const
{
    return m_timer->interval();
}

void ClickGuard::setInterval(int milliseconds)
{
    m_timer->setInterval(milliseconds);
}

int ClickGuard::remainingTime() const
{
    return m_timer->remainingTime();
}

// WeekStrip -------------------------------------------------------------------

namespace {

const char *const PanelNames[] = {"pnlDomingo", "pnlSegunda", "pnlTerca", "pnlQuarta",
                                  "pnlQuinta", "pnlSexta", "pnlSabado"};

QToolButton *weekButton(const char *name, Qt::ArrowType arrow, const QString &hint, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    // Same height as the day panels, so the arrows line up with them.
    button->setFixedSize(28, DayPanel::PanelHeight);
    return button;
}

} // namespace

WeekStrip::WeekStrip(QWidget *parent)
    : QWidget(parent)
    , m_previous(weekButton("btnSemanaAnterior", Qt::LeftArrow, QStringLiteral("Semana anterior"), this))
    , m_next(weekButton("btnProximaSemana", Qt::RightArrow, QStringLiteral("Próxima semana"), this))
    , m_clickGuard(new ClickGuard(this))
{
    setObjectName(QStringLiteral("WeekStrip"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0x9A, 0x9A, 0x9A));
    setPalette(background);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(m_previous);
    for (int weekday = 1; weekday <= 7; ++weekday) {
        auto *panel = new DayPanel(weekday, this);
        panel->setObjectName(QString::fromLatin1(PanelNames[weekday - 1]));
        connect(panel, &DayPanel::clicked, this, [this](int day) { guarded([&] { panelClicked(day); }); });
        m_panels[weekday - 1] = panel;
        layout->addWidget(panel);
    }
    layout->addWidget(m_next);

    // Clicks on the disabled previous-week button still record today as
    // the day chosen; Qt does not report them as clicks.
    m_previous->installEventFilter(this);
    connect(m_previous, &QToolButton::clicked, this,
            [this] { guarded([this] { weekButtonClicked(m_previous, SemanaAnterior); }); });
    connect(m_next, &QToolButton::clicked, this,
            [this] { guarded([this] { weekButtonClicked(m_next, ProximaSemana); }); });
}

void WeekStrip::setToday(QDate dataAtual)
{
    m_dataAtual = dataAtual;
    m_diaSemanaAtual = week::diaSemana(dataAtual);
}

DayPanel *WeekStrip::panel(int weekday) const
{
    // Null outside 1..7; preencheSemana, shiftDays and panelClicked use the result unchecked, so
    // they rely on weekdays in range.
    return weekday >= 1 && weekday <= 7 ? m_panels[weekday - 1] : nullptr;
}

QDate WeekStrip::dataDoPainel(int weekday) const
{
    const DayPanel *day = panel(weekday);
    if (!day)
        return QDate();
    const QDate date = day->date();
    // A panel whose date cannot be read counts as today, so shifting a blank strip also starts
    // from today.
    return date.isValid() ? date : m_dataAtual;
}

QDate WeekStrip::currentSunday() const
{
    // Same arithmetic as week::domingoDaSemana, but using the weekday stored by setToday.
    return m_dataAtual.addDays(1 - m_diaSemanaAtual);
}

bool WeekStrip::isCurrentWeek() const
{
    return dataDoPainel(1) == currentSunday();
}

void WeekStrip::preencheSemana(int mode)
{
    switch (mode) {
    case SemanaAtual: {
        const QDate sunday = currentSunday();
        for (int weekday = 1; weekday <= 7; ++weekday)
            panel(weekday)->setDate(sunday.addDays(weekday - 1));
        selecionaDia(m_diaSemanaAtual);
        // The strip never shows a week before the current one, so going back is disabled here.
        m_previous->setEnabled(false);
        break;
    }
    case ProximaSemana:
        shiftDays(7);
        m_previous->setEnabled(true);
        // No day is selected in a week other than the current one; filterDay carries the
        // week-change marker date.
        showNoDay(noDayAfterWeekChange());
        break;
    case SemanaAnterior:
        shiftDays(-7);
        // Coming back to the current week reselects today and disables the previous button again;
        // any other week shows no day.
        if (!isCurrentWeek()) {
            showNoDay(noDayAfterWeekChange());
            m_previous->setEnabled(true);
        } else {
            m_previous->setEnabled(false);
            selecionaDia(m_diaSemanaAtual);
        }
        break;
    default:
        break;
    }
}

void WeekStrip::shiftDays(int days)
{
    // Every new date is computed from the panels as they stand, each moved by days, and only then
    // written back.
    std::array<QDate, 7> dates;
    for (int weekday = 1; weekday <= 7; ++weekday)
        dates[weekday - 1] = dataDoPainel(weekday).addDays(days);
    for (int weekday = 1; weekday <= 7; ++weekday)
        panel(weekday)->setDate(dates[weekday - 1]);
}

void WeekStrip::showNoDay(QDate impossibleDay)
{
    if (m_selected)
        m_selected->paintNotSelected();
    m_selected = nullptr;
    emit filterDay(impossibleDay);
}

void WeekStrip::selecionaDia(int weekday)
{
    if (DayPanel *day = panel(weekday))
        selecionaDia(day);
}

void WeekStrip::selecionaDia(DayPanel *day)
{
    // On the panel already drawn selected, only m_selected's bevel is flattened and no filterDay
    // is emitted, so the queue stays as it is.
    if (m_selected && day->isDrawnSelected()) {
        m_selected->setBevel(DayPanel::Bevel::Flat);
        return;
    }
    if (m_selected)
        m_selected->paintNotSelected();
    m_selected = day;
    day->setBevel(DayPanel::Bevel::Flat);
    day->paintSelected();
    // The filter date comes from dataDoPainel, so an unreadable panel filters on today.
    emit filterDay(dataDoPainel(day->weekday()));
}

void WeekStrip::setCount(int weekday, int count)
{
    DayPanel *day = panel(weekday);
    if (!day)
        return;
    day->setCount(count);
    // Each recount draws the panel as not selected, which is why chooseShownDayAgain must follow
    // to redraw a selection. With today a Wednesday in the current week, Sunday to Tuesday end up
    // disabled.
    day->paintNotSelected();
    day->setEnabled(dataDoPainel(weekday) >= m_dataAtual);
}

void WeekStrip::chooseShownDayAgain()
{
    if (!isCurrentWeek())
        showNoDay(noDayAfterRecount());
    else
        selecionaDia(m_diaSemanaAtual);
}

void WeekStrip::panelClicked(int weekday)
{
    DayPanel *day = panel(weekday);
    // A disabled panel is not selected, but its weekday is still recorded.
    if (day->isEnabled())
        selecionaDia(day);
    m_semanaSelecionada = weekday;
}

void WeekStrip::weekButtonClicked(QToolButton *button, int mode)
{
    // Recorded before the enabled check, so a click on the disabled previous button still sets the
    // selected weekday to today's.
    if (button == m_previous)
        m_semanaSelecionada = m_diaSemanaAtual;
    if (!button->isEnabled())
        return;
    // weekChanged carries the Monday panel's date, read after the dates were refilled.
    if (m_clickGuard->click()) {
        preencheSemana(mode);
        emit weekChanged(mondayShown());
    }
}

bool WeekStrip::eventFilter(QObject *watched, QEvent *event)
{
    // Applies only while the previous button is disabled. A left release inside it goes to
    // weekButtonClicked, which records today and stops at the enabled check. Every press,
    // double-click and release is swallowed.
    if (watched == m_previous && !m_previous->isEnabled()) {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && m_previous->rect().contains(mouse->position().toPoint()))
                guarded([this] { weekButtonClicked(m_previous, SemanaAnterior); });
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vorix
