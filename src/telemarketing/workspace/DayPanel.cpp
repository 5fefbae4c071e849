/*
 * Builds one clickable day of the week strip: a framed panel with the name and date stacked on the
 * left and a count box on the right. Colours live in the palettes of the frame, the count box and
 * the count label. paintSelected and paintNotSelected set all three, and setCount keeps the count
 * colour in step only while the panel is not drawn selected. event() moves the bevel with the
 * mouse and turns a left press and release inside the panel into clicked(weekday), even when the
 * panel is disabled.
 */
#include "telemarketing/workspace/DayPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace vorix {

// The NotSelected colours are the resting look; the count shows in EmptyCount at zero or below and
// in Count otherwise.
const QColor DayPanel::NotSelectedBorder{Qt::black};
const QColor DayPanel::NotSelectedFill{Qt::white};
const QColor DayPanel::EmptyCount{0xC0, 0xC0, 0xC0};
const QColor DayPanel::Count{0x80, 0x80, 0x80};
const QColor DayPanel::SelectedBorder{Qt::blue};
const QColor DayPanel::SelectedFill{0xFF, 0xFF, 0x80};
const QColor DayPanel::SelectedCount{Qt::blue};

namespace {

const QString DateFormat = QStringLiteral("dd/MM/yyyy");

QLabel *passiveLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // The labels let the mouse through, so presses reach the DayPanel's own event().
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Copies the widget's palette, changes one role and sets it back, so the other roles keep their
// values.
void setColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

} // namespace

DayPanel::DayPanel(int weekday, QWidget *parent)
    : QFrame(parent)
    , m_weekday(weekday)
    , m_name(passiveLabel(QStringLiteral("lblNome"), this))
    , m_date(passiveLabel(QStringLiteral("lblData"), this))
    , m_countBox(new QFrame(this))
    , m_countLabel(passiveLabel(QStringLiteral("lblContador"), m_countBox))
{
    setFixedSize(PanelWidth, PanelHeight);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setMidLineWidth(0);
    // Needed for the Window colour that paint() sets to fill the background.
    setAutoFillBackground(true);

    m_name->setText(dayName(weekday));
    m_name->setFixedHeight(16);
    m_name->setAlignment(Qt::AlignCenter);
    QFont nameFont = m_name->font();
    nameFont.setBold(true);
    m_name->setFont(nameFont);
    m_date->setAlignment(Qt::AlignCenter);
    setColor(m_name, QPalette::WindowText, Qt::black);
    setColor(m_date, QPalette::WindowText, Qt::black);

    m_countBox->setObjectName(QStringLiteral("pnlContador"));
    m_countBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_countBox->setFixedWidth(CountBoxWidth);
    // The count box has its own fill, so it too must paint its background.
    m_countBox->setAutoFillBackground(true);
    m_countLabel->setAlignment(Qt::AlignCenter);
    QFont countFont = m_countLabel->font();
    countFont.setBold(true);
    countFont.setPointSize(countFont.pointSize() + 3);
    m_countLabel->setFont(countFont);
    auto *boxLayout = new QVBoxLayout(m_countBox);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(m_countLabel);

    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(0);
    texts->addWidget(m_name);
    texts->addWidget(m_date);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addLayout(texts, 1);
    layout->addWidget(m_countBox);

    // setCount(0) comes before paintNotSelected so the count colour is chosen from m_count 0,
    // which gives EmptyCount.
    setCount(0);
    paintNotSelected();
    setBevel(Bevel::Flat);
}

QString DayPanel::dayName(int weekday)
{
    static const char *const names[] = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sab"};
    // Weekday 1 is Sunday, hence names[weekday - 1]; for example, 4 gives "Qua". Values outside
    // 1..7 return empty instead of indexing past the array.
    return weekday >= 1 && weekday <= 7 ? QString::fromLatin1(names[weekday - 1]) : QString();
}

QString DayPanel::dateText() const
{
    return m_date->text();
}

void DayPanel::setDateText(const QString &text)
{
    m_date->setText(text);
}

void DayPanel::setDate(QDate date)
{
    m_date->setText(date.toString(DateFormat));
}

QDate DayPanel::date() const
{
    // The text is trimmed first, so a date set through setDateText with surrounding spaces still
    // parses; other text gives an invalid date.
    return QDate::fromString(m_date->text().trimmed(), DateFormat);
}

QString DayPanel::countText() const
{
    return m_countLabel->text();
}

void DayPanel::setCount(int count)
{
    m_count = count;
    m_countLabel->setText(QString::number(count));
    // While drawn selected the count keeps SelectedCount; paintNotSelected recomputes the colour
    // from m_count later.
    if (!m_drawnSelected)
        setColor(m_countLabel, QPalette::WindowText, count <= 0 ? EmptyCount : Count);
}

void DayPanel::paintSelected()
{
    m_drawnSelected = true;
    paint(SelectedBorder, SelectedFill, SelectedCount);
}

void DayPanel::paintNotSelected()
{
    m_drawnSelected = false;
    // The colour follows the current m_count, so a count changed while selected shows correctly
    // once deselected.
    paint(NotSelectedBorder, NotSelectedFill, m_count <= 0 ? EmptyCount : Count);
}

void DayPanel::paint(const QColor &border, const QColor &fill, const QColor &countText)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, border);
    palette.setColor(QPalette::Window, fill);
    setPalette(palette);
    // The count box and label hold their own palettes, so the frame's palette alone would not
    // recolour them.
    setColor(m_countBox, QPalette::Window, fill);
    setColor(m_countLabel, QPalette::WindowText, countText);
}

void DayPanel::setBevel(Bevel bevel)
{
    m_bevel = bevel;
    // Raised and Lowered map to QFrame's raised and sunken shadows; Flat gives a plain frame.
    setFrameShadow(bevel == Bevel::Raised    ? QFrame::Raised
                   : bevel == Bevel::Lowered ? QFrame::Sunken
                                             : QFrame::Plain);
}

QColor DayPanel::borderColor() const
{
    return palette().color(QPalette::WindowText);
}

QColor DayPanel::fillColor() const
{
    return palette().color(QPalette::Window);
}

QColor DayPanel::countColor() const
{
    return m_countLabel->palette().color(QPalette::WindowText);
}

bool DayPanel::event(QEvent *event)
{
    // Handled before QWidget::event, which drops mouse events of a disabled
    // widget: a click on a disabled day still counts as a click.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Only a left press arms the click; a disabled panel keeps its bevel, but the press still
        // counts.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_pressed = true;
            if (isEnabled())
                setBevel(Bevel::Lowered);
        }
        // Every press is accepted and returned here, so QFrame never handles it.
        event->accept();
        return true;
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A release counts as a click only after a left press and only inside the panel's rect, so
        // releasing outside cancels the click; m_pressed is cleared on that release.
        if (mouse->button() == Qt::LeftButton && m_pressed) {
            m_pressed = false;
            if (rect().contains(mouse->position().toPoint()))
                emit clicked(m_weekday);
        }
        event->accept();
        return true;
    }
    // Moves are accepted and stop here too.
    case QEvent::MouseMove:
        event->accept();
        return true;
    case QEvent::Enter:
        // A panel drawn selected is not raised on hover, but leaving flattens any enabled panel.
        if (isEnabled() && !m_drawnSelected)
            setBevel(Bevel::Raised);
        break;
    case QEvent::Leave:
        if (isEnabled())
            setBevel(Bevel::Flat);
        break;
    default:
        break;
    }
    // Enter, Leave and all other events still reach QFrame.
    return QFrame::event(event);
}

} // namespace vorix
