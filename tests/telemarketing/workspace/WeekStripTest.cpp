/*
 * Widget tests for WeekStrip, its seven DayPanel children numbered 1 for Sunday to 7 for Saturday,
 * and its ClickGuard. The Workspace helper builds a strip fixed on a given today and records every
 * filterDay and weekChanged emission. It answers a week change the way the queue reload does: it
 * sets every day's count, then asks the strip to choose the shown day again. The tests send real
 * mouse, enter and leave events through QTest and QApplication, find the panels and buttons by
 * object name, and then check selection, enabled state, bevels, colours, dates and the recorded
 * signals. The click-guard tests depend on real timer waits.
 */
#include "telemarketing/workspace/DayPanel.h"
#include "telemarketing/workspace/WeekStrip.h"
#include "support/CaseName.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

using vorix::ClickGuard;
using vorix::DayPanel;
using vorix::WeekStrip;
using Bevel = vorix::DayPanel::Bevel;

namespace {

// Wednesday is weekday 4, so in most tests days 1 to 3 are past and disabled, and panel 4 starts
// selected.
const QDate Wednesday(2024, 5, 15);
// Indexed by weekday minus 1, so PanelNames[0] names Sunday's panel.
const char *const PanelNames[] = {"pnlDomingo", "pnlSegunda", "pnlTerca", "pnlQuarta",
                                  "pnlQuinta", "pnlSexta", "pnlSabado"};

// Stands in for the workspace: records the days filtered and the Mondays
// reloaded, and answers a week change as the queue reload does (every day's
// count, then the day shown chosen again).
class Workspace {
public:
    WeekStrip strip;
    // Every day passed to filterDay, in emission order. Tests clear it to ignore the filters from
    // construction.
    std::vector<QDate> filtered;
    // The Monday passed with each weekChanged. It stays empty when a click changes no week.
    std::vector<QDate> reloads;
    // One count per weekday from 1 to 7. recount hands them to setCount. Today, at index 3, gets
    // 5.
    std::array<int, 7> counts{3, 0, 2, 5, 0, 1, 4};

    // The short default guard interval of 20 ms keeps clickWhenReady fast. The burst test passes
    // 500 ms so that quick clicks fall inside one cool-down.
    explicit Workspace(QDate today = Wednesday, int guardInterval = 20)
    {
        strip.clickGuard().setInterval(guardInterval);
        strip.setToday(today);
        // The signals are connected before preencheSemana, so the filter emitted by the first fill
        // is recorded too.
        QObject::connect(&strip, &WeekStrip::filterDay, [this](QDate day) { filtered.push_back(day); });
        QObject::connect(&strip, &WeekStrip::weekChanged, [this](QDate monday) {
            reloads.push_back(monday);
            recount();
        });
        // After filling the week, recount runs once as a reload would, which filters today again.
        // CurrentWeek therefore expects every recorded day to be today.
        strip.preencheSemana(WeekStrip::SemanaAtual);
        recount();
        strip.show();
    }

    void recount()
    {
        for (int weekday = 1; weekday <= 7; ++weekday)
            strip.setCount(weekday, counts[weekday - 1]);
        // Choosing the day again has to come after setCount, because setting a count repaints the
        // panel as not selected.
        strip.chooseShownDayAgain();
    }

    DayPanel *panel(int weekday) { return strip.findChild<DayPanel *>(PanelNames[weekday - 1]); }
    QToolButton *button(const char *name) { return strip.findChild<QToolButton *>(name); }
    // QTest clicks at the widget's centre when no position is given.
    void clickDay(int weekday) { QTest::mouseClick(panel(weekday), Qt::LeftButton); }
    void click(const char *buttonName) { QTest::mouseClick(button(buttonName), Qt::LeftButton); }

    // Waits for the click guard to cool down, then clicks.
    void clickWhenReady(const char *buttonName)
    {
        // qWaitFor spins the event loop until the guard's timer brings it back to Ready, or its
        // default timeout expires.
        ASSERT_TRUE(QTest::qWaitFor([this] { return strip.clickGuard().tag() == ClickGuard::Ready; }));
        click(buttonName);
    }

    // Gives an invalid QDate when nothing has been filtered, so comparisons stay defined.
    QDate lastFiltered() const { return filtered.empty() ? QDate() : filtered.back(); }
    int enabledDays()
    {
        int enabled = 0;
        for (int weekday = 1; weekday <= 7; ++weekday)
            enabled += panel(weekday)->isEnabled();
        return enabled;
    }
};

} // namespace

// Weekday numbering -----------------------------------------------------------

struct WeekdayCase {
    const char *description;
    QDate date;
    int weekday;
    QDate sunday;
};

// Makes gtest print the case's description instead of the struct's raw bytes.
void PrintTo(const WeekdayCase &c, std::ostream *out)
{
    *out << c.description;
}

class WeekdayNumbering : public ::testing::TestWithParam<WeekdayCase> {};

TEST_P(WeekdayNumbering, SundayIsOneAndStartsTheWeek)
{
    const WeekdayCase &c = GetParam();
    // diaSemana counts from 1 on Sunday. domingoDaSemana steps back to that Sunday, even across a
    // month or a year.
    EXPECT_EQ(vorix::week::diaSemana(c.date), c.weekday);
    EXPECT_EQ(vorix::week::domingoDaSemana(c.date), c.sunday);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, WeekdayNumbering,
    ::testing::Values(WeekdayCase{"Sunday", QDate(2024, 5, 12), 1, QDate(2024, 5, 12)},
                      WeekdayCase{"Monday", QDate(2024, 5, 13), 2, QDate(2024, 5, 12)},
                      WeekdayCase{"Wednesday", QDate(2024, 5, 15), 4, QDate(2024, 5, 12)},
                      WeekdayCase{"Saturday", QDate(2024, 5, 18), 7, QDate(2024, 5, 12)},
                      WeekdayCase{"Saturday across a month", QDate(2024, 6, 1), 7, QDate(2024, 5, 26)},
                      WeekdayCase{"New Year's Day on a Wednesday", QDate(2025, 1, 1), 4, QDate(2024, 12, 29)}),
    CASE_NAMES_BY(description));

// Filling the current week ----------------------------------------------------

struct CurrentWeekCase {
    const char *description;
    QDate today;
    QDate sunday;
};

void PrintTo(const CurrentWeekCase &c, std::ostream *out)
{
    *out << c.description;
}

class CurrentWeek : public ::testing::TestWithParam<CurrentWeekCase> {};

TEST_P(CurrentWeek, ShowsTheWeekOfTodayWithTodaySelectedAndPastDaysDisabled)
{
    const CurrentWeekCase &c = GetParam();
    Workspace w(c.today);
    // Qt numbers Monday 1 to Sunday 7, and % 7 + 1 moves to Sunday 1. Sunday gives 7 % 7 + 1 = 1,
    // and Wednesday gives 3 % 7 + 1 = 4.
    const int today = c.today.dayOfWeek() % 7 + 1;

    for (int weekday = 1; weekday <= 7; ++weekday) {
        SCOPED_TRACE(weekday);
        const QDate date = c.sunday.addDays(weekday - 1);
        EXPECT_EQ(w.panel(weekday)->dateText(), date.toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_EQ(w.strip.dataDoPainel(weekday), date);
        // In the current week a panel is enabled only from today onward, so Sunday-as-today
        // enables all seven.
        EXPECT_EQ(w.panel(weekday)->isEnabled(), weekday >= today);
        EXPECT_EQ(w.panel(weekday)->isDrawnSelected(), weekday == today);
    }
    EXPECT_EQ(w.strip.selectedPanel(), w.panel(today));
    ASSERT_FALSE(w.filtered.empty());
    for (const QDate &day : w.filtered)
        EXPECT_EQ(day, c.today);
    // Going back from the current week is not allowed.
    EXPECT_FALSE(w.button("btnSemanaAnterior")->isEnabled());
    EXPECT_TRUE(w.strip.isCurrentWeek());
    // The Monday shown is the day after the week's Sunday.
    EXPECT_EQ(w.strip.mondayShown(), c.sunday.addDays(1));
}

INSTANTIATE_TEST_SUITE_P(
    Todays, CurrentWeek,
    ::testing::Values(CurrentWeekCase{"Sunday", QDate(2024, 5, 12), QDate(2024, 5, 12)},
                      CurrentWeekCase{"Wednesday", Wednesday, QDate(2024, 5, 12)},
                      CurrentWeekCase{"Saturday", QDate(2024, 5, 18), QDate(2024, 5, 12)},
                      CurrentWeekCase{"week across the year", QDate(2025, 1, 1), QDate(2024, 12, 29)}),
    CASE_NAMES_BY(description));

TEST(WeekStripLayout, ButtonsAroundTheSevenDaysFiveApart)
{
    Workspace w;
    const char *const order[] = {"btnSemanaAnterior", "pnlDomingo", "pnlSegunda", "pnlTerca", "pnlQuarta",
                                 "pnlQuinta", "pnlSexta", "pnlSabado", "btnProximaSemana"};
    QWidget *previous = nullptr;
    for (const char *name : order) {
        SCOPED_TRACE(name);
        QWidget *widget = w.strip.findChild<QWidget *>(name);
        ASSERT_TRUE(widget);
        if (previous) {
            // geometry().right() is x + width - 1, so a gap of 5 pixels means the next x is right
            // + 1 + 5. For example, a panel at x 40 and 110 wide has right 149, so the next widget
            // starts at 155.
            EXPECT_EQ(widget->x(), previous->geometry().right() + 1 + 5);
        }
        previous = widget;
    }
    for (int weekday = 1; weekday <= 7; ++weekday) {
        EXPECT_EQ(w.panel(weekday)->size(), QSize(110, 38));
        EXPECT_EQ(w.panel(weekday)->findChild<QWidget *>("lblNome")->property("text").toString(),
                  DayPanel::dayName(weekday));
    }
    // The strip's background comes from its palette's Window colour.
    EXPECT_EQ(w.strip.palette().color(QPalette::Window), QColor(0x9A, 0x9A, 0x9A));
}

// Clicking the days -----------------------------------------------------------

TEST(DayClick, PastDaysOfTheWeekSelectNothingButAreRemembered)
{
    Workspace w;
    w.filtered.clear();
    // Clicking a past day still updates V_SemanaSelecionada, but the selection stays on panel 4
    // and no filter is emitted.
    for (int weekday = 1; weekday <= 3; ++weekday) {
        SCOPED_TRACE(weekday);
        w.clickDay(weekday);
        EXPECT_EQ(w.strip.V_SemanaSelecionada(), weekday);
        EXPECT_EQ(w.strip.selectedPanel(), w.panel(4));
        EXPECT_FALSE(w.panel(weekday)->isDrawnSelected());
    }
    EXPECT_TRUE(w.filtered.empty());
    EXPECT_TRUE(w.panel(4)->isDrawnSelected());
}

TEST(DayClick, ALaterDayTakesTheSelectionAndFiltersItsDate)
{
    Workspace w;
    w.filtered.clear();
    // Friday is weekday 6. Its filtered date is the week's Sunday plus 5 days.
    w.clickDay(6);
    EXPECT_EQ(w.strip.selectedPanel(), w.panel(6));
    EXPECT_TRUE(w.panel(6)->isDrawnSelected());
    EXPECT_FALSE(w.panel(4)->isDrawnSelected());
    // The panel that loses the selection is repainted with the not-selected fill.
    EXPECT_EQ(w.panel(4)->fillColor(), DayPanel::NotSelectedFill);
    EXPECT_EQ(w.filtered, std::vector<QDate>{QDate(2024, 5, 17)});
    EXPECT_EQ(w.strip.V_SemanaSelecionada(), 6);
}

TEST(DayClick, TheSelectedDayAgainOnlyFlattensAndDoesNotFilter)
{
    Workspace w;
    w.filtered.clear();
    DayPanel *today = w.panel(4);
    // The press lowers the bevel and the release flattens it. On the selected panel the click
    // emits no filter.
    QTest::mousePress(today, Qt::LeftButton);
    EXPECT_EQ(today->bevel(), Bevel::Lowered);
    QTest::mouseRelease(today, Qt::LeftButton);
    EXPECT_EQ(today->bevel(), Bevel::Flat);
    EXPECT_TRUE(w.filtered.empty());
    EXPECT_EQ(w.strip.selectedPanel(), today);
    EXPECT_TRUE(today->isDrawnSelected());
}

TEST(DayClick, AfterRecountingTodayIsFilteredAgain)
{
    // The counts repaint every panel as not selected, so choosing the day
    // again is a real selection.
    Workspace w;
    w.clickDay(6);
    w.filtered.clear();
    // The recount clears the drawn selection, so choosing Wednesday again emits its filter even
    // though it was last shown.
    w.recount();
    EXPECT_EQ(w.strip.selectedPanel(), w.panel(4));
    EXPECT_FALSE(w.panel(6)->isDrawnSelected());
    EXPECT_EQ(w.filtered, std::vector<QDate>{Wednesday});
}

struct PartCase {
    const char *part;
};

void PrintTo(const PartCase &c, std::ostream *out)
{
    *out << c.part;
}

class DayPanelPart : public ::testing::TestWithParam<PartCase> {};

TEST_P(DayPanelPart, BehavesAsThePanel)
{
    Workspace w;
    DayPanel *friday = w.panel(6);
    QWidget *part = friday->findChild<QWidget *>(GetParam().part);
    ASSERT_TRUE(part);
    // Maps the part's centre into strip coordinates. childAt returning the panel instead of the
    // part shows that the part never takes the hit.
    const QPoint point = part->mapTo(&w.strip, part->rect().center());
    QWidget *hit = w.strip.childAt(point);
    EXPECT_EQ(hit, friday);
    ASSERT_TRUE(hit);
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&w.strip, point));
    EXPECT_EQ(w.strip.selectedPanel(), friday);
}

INSTANTIATE_TEST_SUITE_P(Parts, DayPanelPart,
                         ::testing::Values(PartCase{"lblNome"}, PartCase{"lblData"}, PartCase{"pnlContador"},
                                           PartCase{"lblContador"}),
                         CASE_NAMES_BY(part));

TEST(DayClick, AReleaseOutsideThePanelIsNoClick)
{
    Workspace w;
    w.filtered.clear();
    QTest::mousePress(w.panel(6), Qt::LeftButton);
    // The release lands 200 pixels across, outside the 110-pixel-wide panel, so the press-release
    // pair is no click.
    QTest::mouseRelease(w.panel(6), Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_EQ(w.strip.selectedPanel(), w.panel(4));
    EXPECT_TRUE(w.filtered.empty());
}

// Bevel under the mouse -------------------------------------------------------

struct HoverCase {
    const char *description;
    int weekday; // today is Wednesday (4); earlier days are disabled
    Bevel entered;
    Bevel left;
};

void PrintTo(const HoverCase &c, std::ostream *out)
{
    *out << c.description;
}

class Hover : public ::testing::TestWithParam<HoverCase> {};

TEST_P(Hover, RaisesOnlyEnabledDaysNotSelected)
{
    const HoverCase &c = GetParam();
    Workspace w;
    DayPanel *panel = w.panel(c.weekday);
    const QPointF centre = panel->rect().center();
    // QEnterEvent takes local, scene and global positions. sendEvent delivers it at once, so the
    // bevel can be checked right after.
    QEnterEvent enter(centre, centre, panel->mapToGlobal(centre));
    QApplication::sendEvent(panel, &enter);
    EXPECT_EQ(panel->bevel(), c.entered);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(panel, &leave);
    EXPECT_EQ(panel->bevel(), c.left);
}

// Only an enabled day that is not selected raises under the mouse. The selected day and a past day
// stay flat.
INSTANTIATE_TEST_SUITE_P(Days, Hover,
                         ::testing::Values(HoverCase{"enabled day", 6, Bevel::Raised, Bevel::Flat},
                                           HoverCase{"selected day", 4, Bevel::Flat, Bevel::Flat},
                                           HoverCase{"disabled day", 2, Bevel::Flat, Bevel::Flat}),
                         CASE_NAMES_BY(description));

// Colours ---------------------------------------------------------------------

struct CountCase {
    const char *description;
    int count;
    QColor colour;
};

void PrintTo(const CountCase &c, std::ostream *out)
{
    *out << c.description;
}

class CountColour : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountColour, SilverWhenNothingIsScheduled)
{
    const CountCase &c = GetParam();
    Workspace w;
    // Setting a count repaints Friday as not selected. Counts of zero or less share one colour,
    // and positive counts share another.
    w.strip.setCount(6, c.count);
    const DayPanel *friday = w.panel(6);
    // Even a negative count is written as its number.
    EXPECT_EQ(friday->countText(), QString::number(c.count));
    EXPECT_EQ(friday->countColor(), c.colour);
    EXPECT_EQ(friday->borderColor(), DayPanel::NotSelectedBorder);
    EXPECT_EQ(friday->fillColor(), DayPanel::NotSelectedFill);
}

INSTANTIATE_TEST_SUITE_P(Counts, CountColour,
                         ::testing::Values(CountCase{"negative", -1, QColor(0xC0, 0xC0, 0xC0)},
                                           CountCase{"zero", 0, QColor(0xC0, 0xC0, 0xC0)},
                                           CountCase{"one", 1, QColor(0x80, 0x80, 0x80)},
                                           CountCase{"many", 37, QColor(0x80, 0x80, 0x80)}),
                         CASE_NAMES_BY(description));

TEST(Colours, SelectedDayIsDrawnBlueOnLightYellowAndLosesItWhenCounted)
{
    Workspace w;
    DayPanel *today = w.panel(4);
    EXPECT_EQ(today->borderColor(), QColor(Qt::blue));
    EXPECT_EQ(today->fillColor(), QColor(0xFF, 0xFF, 0x80));
    EXPECT_EQ(today->countColor(), QColor(Qt::blue));
    // grab renders the panel. Pixel (0,0) reads the one-pixel border and pixel (1,1) reads the
    // fill.
    const QImage drawn = today->grab().toImage();
    EXPECT_EQ(QColor(drawn.pixel(0, 0)), QColor(Qt::blue));
    EXPECT_EQ(QColor(drawn.pixel(1, 1)), QColor(0xFF, 0xFF, 0x80));

    // Counting the selected day drops its selected look, both in the stored colours and in the
    // drawn pixels.
    w.strip.setCount(4, 0);
    EXPECT_FALSE(today->isDrawnSelected());
    EXPECT_EQ(today->countColor(), QColor(0xC0, 0xC0, 0xC0));
    const QImage redrawn = today->grab().toImage();
    EXPECT_EQ(QColor(redrawn.pixel(0, 0)), QColor(Qt::black));
    EXPECT_EQ(QColor(redrawn.pixel(1, 1)), QColor(Qt::white));
}

// Dates of the panels ---------------------------------------------------------

struct PanelDateCase {
    const char *description;
    int weekday;
    const char *text; // written on the panel first when not null
    QDate expected;
};

void PrintTo(const PanelDateCase &c, std::ostream *out)
{
    *out << c.description;
}

class PanelDate : public ::testing::TestWithParam<PanelDateCase> {};

TEST_P(PanelDate, ReadsTheDateText)
{
    const PanelDateCase &c = GetParam();
    Workspace w;
    if (c.text)
        w.panel(c.weekday)->setDateText(QString::fromUtf8(c.text));
    // dataDoPainel reads the panel's text as dd/MM/yyyy. Weekdays outside 1 to 7 give an invalid
    // QDate. Empty, impossible or differently formatted text falls back to today.
    EXPECT_EQ(w.strip.dataDoPainel(c.weekday), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PanelDate,
    ::testing::Values(PanelDateCase{"weekday 0", 0, nullptr, QDate()},
                      PanelDateCase{"weekday 8", 8, nullptr, QDate()},
                      PanelDateCase{"Saturday as filled", 7, nullptr, QDate(2024, 5, 18)},
                      PanelDateCase{"written date", 3, "20/06/2024", QDate(2024, 6, 20)},
                      PanelDateCase{"empty text is today", 3, "", Wednesday},
                      PanelDateCase{"impossible date is today", 3, "31/02/2024", Wednesday},
                      PanelDateCase{"other format is today", 3, "2024-05-14", Wednesday}),
    CASE_NAMES_BY(description));

// Moving between weeks --------------------------------------------------------

TEST(WeekButtons, NextWeekEnablesEveryDayAndShowsNoDay)
{
    Workspace w;
    w.filtered.clear();
    // This value survives the week change, as the final check shows.
    w.strip.setV_SemanaSelecionada(6);
    // Next week reloads with the following Monday, enables all seven days and leaves no panel
    // selected.
    w.click("btnProximaSemana");

    EXPECT_EQ(w.reloads, std::vector<QDate>{QDate(2024, 5, 20)});
    EXPECT_EQ(w.strip.dataDoPainel(1), QDate(2024, 5, 19));
    EXPECT_EQ(w.enabledDays(), 7);
    EXPECT_TRUE(w.button("btnSemanaAnterior")->isEnabled());
    EXPECT_EQ(w.strip.selectedPanel(), nullptr);
    for (int weekday = 1; weekday <= 7; ++weekday)
        EXPECT_FALSE(w.panel(weekday)->isDrawnSelected()) << weekday;
    // The week change, then the recount, each filter for a day that has no rows.
    EXPECT_EQ(w.filtered, (std::vector<QDate>{QDate(1800, 1, 1), QDate(1900, 1, 1)}));
    EXPECT_EQ(w.strip.V_SemanaSelecionada(), 6);
    EXPECT_FALSE(w.strip.isCurrentWeek());
}

TEST(WeekButtons, BackToTheCurrentWeekSelectsTodayAndDisablesPrevious)
{
    Workspace w;
    w.click("btnProximaSemana");
    w.clickDay(6);
    // The first click started the guard's cool-down, so the return click must wait for Ready or
    // the guard drops it.
    w.clickWhenReady("btnSemanaAnterior");

    EXPECT_FALSE(w.button("btnSemanaAnterior")->isEnabled());
    EXPECT_EQ(w.strip.selectedPanel(), w.panel(4));
    EXPECT_TRUE(w.panel(4)->isDrawnSelected());
    EXPECT_FALSE(w.panel(6)->isDrawnSelected());
    EXPECT_EQ(w.lastFiltered(), Wednesday);
    // Back in the current week, only Wednesday to Saturday are enabled again.
    EXPECT_EQ(w.enabledDays(), 4);
    EXPECT_EQ(w.strip.V_SemanaSelecionada(), 4);
    EXPECT_TRUE(w.strip.isCurrentWeek());
}

TEST(WeekButtons, MondayShownFollowsTheWeeks)
{
    Workspace w;
    struct Step {
        const char *button;
        QDate monday;
        bool previousEnabled;
        QDate lastFiltered;
    };
    // The last click lands on a disabled previous button and changes nothing, so there are five
    // clicks but only four reloads.
    const Step steps[] = {
        {"btnProximaSemana", QDate(2024, 5, 20), true, QDate(1900, 1, 1)},
        {"btnProximaSemana", QDate(2024, 5, 27), true, QDate(1900, 1, 1)},
        {"btnSemanaAnterior", QDate(2024, 5, 20), true, QDate(1900, 1, 1)},
        {"btnSemanaAnterior", QDate(2024, 5, 13), false, Wednesday},
        {"btnSemanaAnterior", QDate(2024, 5, 13), false, Wednesday},
    };
    EXPECT_EQ(w.strip.mondayShown(), QDate(2024, 5, 13));
    for (const Step &step : steps) {
        SCOPED_TRACE(step.monday.toString(Qt::ISODate).toStdString());
        w.clickWhenReady(step.button);
        EXPECT_EQ(w.strip.mondayShown(), step.monday);
        EXPECT_EQ(w.button("btnSemanaAnterior")->isEnabled(), step.previousEnabled);
        EXPECT_EQ(w.lastFiltered(), step.lastFiltered);
    }
    EXPECT_EQ(w.reloads,
              (std::vector<QDate>{QDate(2024, 5, 20), QDate(2024, 5, 27), QDate(2024, 5, 20), QDate(2024, 5, 13)}));
}

TEST(WeekButtons, DisabledPreviousOnlyRemembersToday)
{
    Workspace w;
    w.clickDay(6);
    w.filtered.clear();
    // The disabled button moves no week and emits nothing, yet V_SemanaSelecionada returns to
    // today.
    w.click("btnSemanaAnterior");
    EXPECT_EQ(w.strip.V_SemanaSelecionada(), 4);
    EXPECT_TRUE(w.reloads.empty());
    EXPECT_TRUE(w.filtered.empty());
    EXPECT_EQ(w.strip.selectedPanel(), w.panel(6));
    // The guard is still Ready, so the click on the disabled button never consumed the guard.
    EXPECT_EQ(w.strip.clickGuard().tag(), ClickGuard::Ready);
}

TEST(WeekButtons, ABurstOfClicksMovesOneWeek)
{
    Workspace w(Wednesday, 500);
    // With a 500 ms guard, the second and third quick clicks fall inside the cool-down and are
    // dropped.
    for (int click = 0; click < 3; ++click)
        w.click("btnProximaSemana");
    EXPECT_EQ(w.reloads.size(), 1u);
    EXPECT_EQ(w.strip.mondayShown(), QDate(2024, 5, 20));

    w.clickWhenReady("btnProximaSemana");
    EXPECT_EQ(w.reloads.size(), 2u);
    EXPECT_EQ(w.strip.mondayShown(), QDate(2024, 5, 27));
}

TEST(WeekButtons, ChoosingTheDayAgainInAnotherWeekShowsNoDay)
{
    Workspace w;
    w.click("btnProximaSemana");
    // Monday of a later week is enabled, so clicking it selects it.
    w.clickDay(2);
    ASSERT_EQ(w.strip.selectedPanel(), w.panel(2));
    w.filtered.clear();
    // Outside the current week, choosing the day again shows no day and filters the sentinel date.
    w.recount();
    EXPECT_EQ(w.filtered, std::vector<QDate>{QDate(1900, 1, 1)});
    EXPECT_EQ(w.strip.selectedPanel(), nullptr);
    EXPECT_FALSE(w.panel(2)->isDrawnSelected());
}

// Click guard -----------------------------------------------------------------

TEST(ClickGuardTimer, EveryClickRestartsTheCoolDown)
{
    ClickGuard guard;
    // A new guard waits 800 ms by default.
    EXPECT_EQ(guard.interval(), 800);
    guard.setInterval(1000);
    EXPECT_EQ(guard.tag(), ClickGuard::Ready);
    EXPECT_TRUE(guard.click());
    EXPECT_EQ(guard.tag(), ClickGuard::CoolingDown);
    QTest::qWait(300);
    // A click during the cool-down is refused but restarts the timer. After about 300 ms of a 1000
    // ms interval, more than 850 ms remain.
    EXPECT_FALSE(guard.click());
    // Without the restart at most 700 ms would be left.
    EXPECT_GT(guard.remainingTime(), 850);
}

TEST(ClickGuardTimer, ReadyAgainOnceTheTimerFires)
{
    ClickGuard guard;
    guard.setInterval(10);
    EXPECT_TRUE(guard.click());
    EXPECT_FALSE(guard.click());
    ASSERT_TRUE(QTest::qWaitFor([&] { return guard.tag() == ClickGuard::Ready; }));
    // Once the timer has fired, remainingTime reports -1 and the next click is accepted.
    EXPECT_EQ(guard.remainingTime(), -1);
    EXPECT_TRUE(guard.click());
}
