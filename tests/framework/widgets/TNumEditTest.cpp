/*
 * Exercises TNumEdit, a numeric line edit with a comma decimal separator, through real key, mouse
 * and focus events in an active window, and through direct calls for reading, writing and painting
 * its value. Screen builds that window. place and marked convert strings such as "12,3|4" or
 * "[12],34" to and from the edit's text, caret and selection, and press turns a short key script
 * into key clicks. Together they let each parameterised case read as before, keys, after.
 * CountingNumEdit replaces the beep with a counter, so each typing and pasting case checks its
 * refusals as well as the resulting text.
 */
#include "framework/widgets/TNumEdit.h"
#include "support/CaseName.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using vorix::TNumEdit;

namespace {

class CountingNumEdit : public TNumEdit {
public:
    using TNumEdit::TNumEdit;
    using TNumEdit::createContextMenu;
    // The counter is reset by each test after its setup, so only the beeps from the keys under
    // test are counted.
    int beeps = 0;

protected:
    // The sound is replaced by a count, so a refused key or paste can be asserted.
    void beep() override { ++beeps; }
};

// Counts the Return keys that reach it.
class ReturnCounter : public QObject {
public:
    int returns = 0;

protected:
    // The filter is installed on the window, so it sees a Return only when the focused edit leaves
    // the key unaccepted and Qt passes it up to the parent.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return)
            ++returns;
        // Returning false lets the event continue; the filter only counts.
        return false;
    }
};

// An active window with two numeric edits and a plain edit; focus events
// are only delivered inside an active window.
class Screen {
public:
    QWidget window;
    // The layout reparents these widgets to window, which deletes them when Screen goes away.
    CountingNumEdit *edit = new CountingNumEdit;
    CountingNumEdit *second = new CountingNumEdit;
    QLineEdit *other = new QLineEdit;

    Screen()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(second);
        layout->addWidget(other);
        window.resize(240, 120);
        window.show();
        window.activateWindow();
        // The result is kept in active, and each test asserts it before relying on focus changes.
        active = QTest::qWaitForWindowActive(&window);
        // Focus starts on the plain edit, so a test's setFocus on a numeric edit is a real focus
        // gain that runs TNumEdit's focus handling.
        other->setFocus(Qt::OtherFocusReason);
    }

    bool active = false;
};

// The edit's text with its caret as '|' or its selection in brackets.
std::string marked(const QLineEdit &edit)
{
    QString text = edit.text();
    if (edit.hasSelectedText()) {
        // The closing bracket goes in first so selectionStart still indexes the unchanged text.
        // For example, "12,34" with 0..2 selected becomes "12],34" and then "[12],34".
        text.insert(edit.selectionStart() + edit.selectedText().size(), u']');
        text.insert(edit.selectionStart(), u'[');
    } else {
        text.insert(edit.cursorPosition(), u'|');
    }
    return text.toStdString();
}

void place(QLineEdit &edit, const char *markedText)
{
    QString text = QString::fromUtf8(markedText);
    // Indexes are taken in the marked string. For "1[23]45", open is 1; with '[' removed the text
    // is "123]45", so close is 3 and the selection is 1..3. The '|' and the brackets are not meant
    // to appear together.
    const int caret = text.indexOf(u'|');
    const int open = text.indexOf(u'[');
    text.remove(u'|').remove(u'[');
    const int close = text.indexOf(u']');
    text.remove(u']');
    edit.setText(text);
    if (open >= 0)
        edit.setSelection(open, close - open);
    else
        edit.setCursorPosition(caret);
}

// Types keys: '^' before a letter holds Ctrl, '<' is Left, '~' Delete,
// '\b' Backspace; any other character is typed as it stands.
void press(QWidget *widget, const char *keys)
{
    for (const char *k = keys; *k; ++k) {
        // The letter after '^' is expected in upper case and maps to Key_A plus its offset, so
        // "^V" clicks Key_V with Ctrl.
        if (*k == '^' && k[1]) {
            ++k;
            QTest::keyClick(widget, Qt::Key(Qt::Key_A + (*k - 'A')), Qt::ControlModifier);
        } else if (*k == '<') {
            QTest::keyClick(widget, Qt::Key_Left);
        } else if (*k == '~') {
            QTest::keyClick(widget, Qt::Key_Delete);
        } else {
            // Digits, '-', ',', '.' and '\b' go through QTest's character overload, which picks
            // the matching key, including Backspace for '\b'.
            QTest::keyClick(widget, *k);
        }
    }
}

} // namespace

// Typing ----------------------------------------------------------------------

struct TypingCase {
    const char *description;
    int decimals;
    const char *before;
    const char *keys;
    const char *after;
    int beeps;
    // Only the paste cases set this. With null, the clipboard holds whatever it held before.
    const char *clipboard = nullptr;
};

class NumEditTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(NumEditTyping, FiltersEachKey)
{
    const TypingCase &c = GetParam();
    Screen screen;
    ASSERT_TRUE(screen.active);
    CountingNumEdit &edit = *screen.edit;
    // setDecimals rewrites the text, so it is called before place sets the case's own text.
    edit.setDecimals(quint8(c.decimals));
    // Gaining focus rewrites the text and selects all, so focus comes before place.
    edit.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(edit.hasFocus());
    place(edit, c.before);
    if (c.clipboard)
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
    // The count is cleared so beeps from setup are not counted.
    edit.beeps = 0;

    press(&edit, c.keys);

    EXPECT_EQ(marked(edit), c.after);
    EXPECT_EQ(edit.beeps, c.beeps);
}

// Each case traces one edit. In "a digit before the 3 drops the last decimal", the text "12,|34"
// already holds 2 decimals; typing 5 inserts it and shifts the 3 along, and the 4 falls off,
// giving "12,5|3". With the caret at the end of full decimals there is nothing to shift, so the
// digit is refused with a beep.
INSTANTIATE_TEST_SUITE_P(
    Keys, NumEditTyping,
    ::testing::Values(
        // description, decimals, before, keys, after, beeps
        TypingCase{"digits are typed", 2, "|", "123", "123|", 0},
        TypingCase{"a letter is refused", 2, "12|", "a", "12|", 1},
        TypingCase{"a blank is refused", 2, "12|", " ", "12|", 1},
        TypingCase{"control letters such as select all and undo are refused", 2, "1|2", "^A^Z", "1|2", 2},
        TypingCase{"arrows and Delete are no characters", 2, "123|", "<~", "12|", 0},

        TypingCase{"a full stop is typed as the comma", 2, "12|", ".", "12,|", 0},
        TypingCase{"no decimals refuse the comma", 0, "12|", ",", "12|", 1},
        TypingCase{"no decimals refuse the full stop", 0, "12|", ".", "12|", 1},
        TypingCase{"a second separator moves the caret behind the first", 2, "1|2,34", ",", "12,|34", 0},
        TypingCase{"a partial selection does not stop the jump", 2, "[12],34", ",", "12,|34", 0},
        TypingCase{"the separator cuts the digits beyond the decimals", 2, "1|2345", ",", "1,|23", 0},
        TypingCase{"the cut counts from the start of a selection", 2, "1[23]45", ",", "1,|23", 0},
        TypingCase{"the separator within reach of the end cuts nothing", 2, "123|45", ",", "123,|45", 0},
        TypingCase{"the separator replaces the whole selection", 2, "[12,34]", ",", ",|", 0},

        TypingCase{"full decimals with the caret at the end refuse a digit", 2, "12,34|", "5", "12,34|", 1},
        TypingCase{"a digit before the last decimal overwrites it", 2, "12,3|4", "5", "12,35|", 0},
        TypingCase{"a digit before the 3 drops the last decimal", 2, "12,|34", "5", "12,5|3", 0},
        TypingCase{"jumping to the decimals and typing", 2, "1|2,34", ",5", "12,5|3", 0},
        TypingCase{"three decimals fill up and then refuse", 3, "1,23|", "45", "1,234|", 1},
        TypingCase{"backspace at the end of full decimals", 2, "12,34|", "\b", "12,3|", 0},
        TypingCase{"backspace inside full decimals drops the last one too", 2, "12,3|4", "\b", "12,|", 0},
        TypingCase{"the integer part takes any number of digits", 2, "1|2,34", "9", "19|2,34", 0},
        TypingCase{"a selection inside the decimals is replaced", 2, "12,[3]4", "9", "12,9|4", 0},

        TypingCase{"minus makes a positive value negative", 2, "15|", "-", "-15|", 0},
        TypingCase{"minus makes a negative value positive", 2, "-15|", "-", "15|", 0},
        TypingCase{"minus twice gives the value back", 0, "15|", "--", "15|", 0},
        TypingCase{"the caret keeps its distance from the end", 2, "1|5", "-", "-1|5", 0},
        TypingCase{"the caret keeps its distance when the sign goes", 2, "-1|5", "-", "1|5", 0},
        TypingCase{"zero takes no sign", 2, "0,00|", "-", "0,00|", 0},
        TypingCase{"minus replaces a whole selection", 2, "[15]", "-7", "-7|", 0},
        TypingCase{"an empty text starts a negative number", 2, "|", "-3", "-3|", 0},
        TypingCase{"nothing is typed before the sign", 2, "|-15", "3", "|-15", 1},
        TypingCase{"no backspace before the sign", 2, "|-15", "\b", "|-15", 1},
        TypingCase{"no separator before the sign", 2, "|-15", ",", "|-15", 1},
        TypingCase{"minus before the sign removes it", 2, "|-15", "-", "|15", 0},
        TypingCase{"a selection at the start of a negative value is replaced", 2, "[-1]5", "3", "3|5", 0},

        TypingCase{"paste inserts the clipboard", 2, "1|5", "^V", "17|5", 0, "7"},
        TypingCase{"a pasted letter is refused", 2, "1|5", "^V", "1|5", 1, "x"},
        TypingCase{"no paste before the sign", 2, "|-15", "^V", "|-15", 1, "7"},
        TypingCase{"no paste after full decimals", 2, "12,34|", "^V", "12,34|", 1, "7"},
        TypingCase{"paste overwrites the last of full decimals", 2, "12,3|4", "^V", "12,39|", 0, "9"},
        TypingCase{"copy leaves the text", 2, "[12],34", "^C", "[12],34", 0},
        TypingCase{"cut removes the selection", 2, "[12],34", "^X", "|,34", 0},

        // The text holds at most MaxLength (32) characters.
        TypingCase{"digits stop at the length cap", 2, "1234567890123456789012345678901|", "23",
                   "12345678901234567890123456789012|", 1},
        TypingCase{"no separator at the length cap", 2, "12345678901234567890123456789012|", ",",
                   "12345678901234567890123456789012|", 1},
        TypingCase{"no sign at the length cap", 2, "12345678901234567890123456789012|", "-",
                   "12345678901234567890123456789012|", 1},
        TypingCase{"a negative value at the cap may lose its sign", 2, "-1234567890123456789012345678901|", "-",
                   "1234567890123456789012345678901|", 0},
        TypingCase{"a digit overwriting the last decimal fits at the cap", 2, "12345678901234567890123456789,0|1", "5",
                   "12345678901234567890123456789,05|", 0},
        TypingCase{"a selection makes room at the cap", 2, "1234567890123456789012345678901[2]", "9",
                   "12345678901234567890123456789019|", 0}),
    CASE_NAMES_BY(description));

// Pasting --------------------------------------------------------------------------

struct PasteCase {
    const char *description;
    const char *before;
    const char *clipboard;
    const char *after;
    int beeps;
};

// The suite is parameterised by PasteCase. No decimals are set, so the edit keeps its default of
// 2.
class NumEditPasting : public ::testing::TestWithParam<PasteCase> {};

// A paste must be a number and leave one; anything else (a word, an exponent,
// infinity, a value beyond the length cap) is refused with a beep and the text
// stays as it was.
TEST_P(NumEditPasting, TakesOnlyANumber)
{
    const PasteCase &c = GetParam();
    Screen screen;
    ASSERT_TRUE(screen.active);
    CountingNumEdit &edit = *screen.edit;
    edit.setFocus(Qt::TabFocusReason);
    place(edit, c.before);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
    edit.beeps = 0;

    // Every case pastes with Ctrl+V, after the case's clipboard text was set above.
    press(&edit, "^V");

    EXPECT_EQ(marked(edit), c.after);
    EXPECT_EQ(edit.beeps, c.beeps);
}

// Dots count only as groups of three digits: "1.234,56" is taken, while "12.34" is refused. A
// paste that passes 32 characters is refused as a whole rather than cut.
INSTANTIATE_TEST_SUITE_P(
    Clipboard, NumEditPasting,
    ::testing::Values(
        // description, before, clipboard, after, beeps
        PasteCase{"digits", "1|5", "70", "170|5", 0},
        PasteCase{"a grouped number over everything", "[0,00]", "1.234,56", "1.234,56|", 0},
        PasteCase{"a negative number over everything", "[0,00]", "-12,5", "-12,5|", 0},
        PasteCase{"blanks around it are dropped", "[0,00]", " 42\n", "42|", 0},
        PasteCase{"decimals after the separator", "12,|", "5", "12,5|", 0},
        PasteCase{"exactly up to the cap", "[0]", "12345678901234567890123456789012", "12345678901234567890123456789012|",
                  0},
        PasteCase{"a word", "[0,00]", "abc", "[0,00]", 1},
        PasteCase{"a number followed by a word", "[0,00]", "12abc", "[0,00]", 1},
        PasteCase{"infinity", "[0,00]", "inf", "[0,00]", 1},
        PasteCase{"not a number", "[0,00]", "nan", "[0,00]", 1},
        PasteCase{"an exponent beyond a double", "[0,00]", "1e999", "[0,00]", 1},
        PasteCase{"an exponent", "[0,00]", "1e5", "[0,00]", 1},
        PasteCase{"a sign alone", "[0,00]", "-", "[0,00]", 1},
        PasteCase{"a separator alone", "[0,00]", ",", "[0,00]", 1},
        PasteCase{"nothing", "[0,00]", "   ", "[0,00]", 1},
        PasteCase{"two separators", "[0,00]", "1,2,3", "[0,00]", 1},
        PasteCase{"a badly grouped number", "[0,00]", "12.34", "[0,00]", 1},
        PasteCase{"a blank inside", "[0,00]", "1 234", "[0,00]", 1},
        PasteCase{"more digits than the cap", "[0]", "123456789012345678901234567890123", "[0]", 1},
        PasteCase{"a number that would pass the cap", "1234567890123456789012345678901|", "23",
                  "1234567890123456789012345678901|", 1},
        PasteCase{"a sign inside the number", "1|5", "-5", "1|5", 1},
        PasteCase{"a second separator", "12,3|", ",5", "12,3|", 1},
        PasteCase{"a refused paste keeps a full last decimal", "12,3|4", "x", "12,3|4", 1}),
    CASE_NAMES_BY(description));

TEST(NumEditPaste, TheMenusPasteIsFilteredToo)
{
    Screen screen;
    ASSERT_TRUE(screen.active);
    CountingNumEdit &edit = *screen.edit;
    edit.setFocus(Qt::TabFocusReason);
    place(edit, "[0,00]");
    // The menu enables Paste by what the clipboard holds when it opens.
    auto pasteFromMenu = [&](const QString &clipboard) {
        QGuiApplication::clipboard()->setText(clipboard);
        // createContextMenu is made public by the using-declaration in CountingNumEdit. unique_ptr
        // owns the menu and deletes it after each paste.
        std::unique_ptr<QMenu> menu(edit.createContextMenu());
        // The paste action is looked up by object name in the edit's context menu.
        auto *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
        ASSERT_NE(paste, nullptr);
        ASSERT_TRUE(paste->isEnabled());
        paste->trigger();
    };

    // "inf" is refused through the menu just as through the keys, with one beep and the selection
    // kept.
    pasteFromMenu(QStringLiteral("inf"));
    EXPECT_EQ(marked(edit), "[0,00]");
    EXPECT_EQ(edit.beeps, 1);

    // "7,5" replaces the selected "0,00". The beep count stays at 1, so the accepted paste added
    // none.
    pasteFromMenu(QStringLiteral("7,5"));
    EXPECT_EQ(marked(edit), "7,5|");
    EXPECT_EQ(edit.beeps, 1);
}

// 400 nines would read as infinity.
TEST(NumEditValue, ProgramTextIsCutAtTheLengthCap)
{
    TNumEdit edit;
    // The program sets text directly, not by typing, and it is still cut to MaxLength characters,
    // so Value() stays finite.
    edit.setText(QString(400, u'9'));
    EXPECT_EQ(edit.text().size(), TNumEdit::MaxLength);
    EXPECT_TRUE(std::isfinite(edit.Value()));
}

TEST(NumEditKeys, CopyAndCutGoToTheClipboard)
{
    Screen screen;
    ASSERT_TRUE(screen.active);
    CountingNumEdit &edit = *screen.edit;
    edit.setFocus(Qt::TabFocusReason);
    place(edit, "[12],34");
    // Copy puts only the selected "12" on the clipboard; cut then puts "34" there, and neither
    // beeps.
    press(&edit, "^C");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    place(edit, "12,[34]");
    press(&edit, "^X");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("34"));
    EXPECT_EQ(edit.beeps, 0);
}

TEST(NumEditKeys, EnterIsPassedOn)
{
    Screen screen;
    ASSERT_TRUE(screen.active);
    ReturnCounter counter;
    screen.window.installEventFilter(&counter);
    screen.edit->setFocus(Qt::TabFocusReason);

    // Return is neither taken as text nor refused. It reaches the window's filter once and does
    // not beep.
    QTest::keyClick(screen.edit, Qt::Key_Return);

    EXPECT_EQ(counter.returns, 1);
    EXPECT_EQ(screen.edit->beeps, 0);
}

TEST(NumEditKeys, TypingMarksTheTextModified)
{
    Screen screen;
    ASSERT_TRUE(screen.active);
    TNumEdit &edit = *screen.edit;
    edit.setFocus(Qt::TabFocusReason);
    place(edit, "15|");
    // place uses setText, which leaves isModified false; only the typed minus sets it.
    ASSERT_FALSE(edit.isModified());
    press(&edit, "-");
    EXPECT_TRUE(edit.isModified());
}

// Reading and writing the value ------------------------------------------------

struct ReadCase {
    const char *text;
    double value;
};

class NumEditReading : public ::testing::TestWithParam<ReadCase> {};

// As the cases show, a leading minus counts even before blanks, a later minus is ignored, any
// other character is skipped, and decimals stop at the second separator. So "1,2,3" reads 1.23,
// "1-2" reads 12 and "R$ 7" reads 7.
TEST_P(NumEditReading, TakesDigitsAndTheFirstSeparator)
{
    TNumEdit edit;
    edit.setText(QString::fromUtf8(GetParam().text));
    EXPECT_DOUBLE_EQ(edit.Value(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, NumEditReading,
                         ::testing::Values(ReadCase{"1.234,5", 1234.5},
                                           ReadCase{"-1.234,56", -1234.56},
                                           ReadCase{"-0", 0},
                                           ReadCase{"-", 0},
                                           ReadCase{"", 0},
                                           ReadCase{"12,", 12},
                                           ReadCase{",5", 0.5},
                                           ReadCase{"1,2,3", 1.23},
                                           ReadCase{"- 1 2", -12},
                                           ReadCase{"1-2", 12},
                                           ReadCase{"R$ 7", 7},
                                           ReadCase{"abc", 0}),
                         CASE_NAMES_BY(text));

TEST(NumEditValue, TheObjectNameAsTextReadsZero)
{
    TNumEdit edit;
    // Text equal to the object name reads 0, while a longer text is read as usual: "EdtQtde123"
    // keeps its digits and reads 123.
    edit.setObjectName(QStringLiteral("EdtQtde12"));
    edit.setText(QStringLiteral("EdtQtde12"));
    EXPECT_EQ(edit.Value(), 0);
    edit.setText(QStringLiteral("EdtQtde123"));
    EXPECT_EQ(edit.Value(), 123);
}

struct WriteCase {
    const char *description;
    int decimals;
    double value;
    const char *text;
};

class NumEditWriting : public ::testing::TestWithParam<WriteCase> {};

// setValue writes fixed notation with the comma and no grouping, rounded to Decimals(). For
// example, -0.001 with 2 decimals gives "0,00" with no minus sign.
TEST_P(NumEditWriting, FixedNotationWithoutGrouping)
{
    const WriteCase &c = GetParam();
    TNumEdit edit;
    edit.setDecimals(quint8(c.decimals));
    edit.setValue(c.value);
    EXPECT_EQ(edit.text().toStdString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Values, NumEditWriting,
                         ::testing::Values(WriteCase{"rounded to two decimals", 2, 1234.567, "1234,57"},
                                           WriteCase{"no decimals", 0, 1234.6, "1235"},
                                           WriteCase{"negative", 2, -1234567.5, "-1234567,50"},
                                           WriteCase{"three decimals", 3, 0.5, "0,500"},
                                           WriteCase{"negative rounding to zero", 2, -0.001, "0,00"}),
                         CASE_NAMES_BY(description));

TEST(NumEditValue, StartsAtZeroWithTwoDecimals)
{
    TNumEdit edit;
    // A new edit starts at zero with 2 decimals, right alignment and grouping shown when
    // unfocused.
    EXPECT_EQ(edit.Decimals(), 2);
    EXPECT_EQ(edit.text(), QStringLiteral("0,00"));
    EXPECT_EQ(edit.Alignment(), Qt::AlignRight);
    EXPECT_TRUE(edit.ShowSeparator());
}

TEST(NumEditValue, ChangingTheDecimalsRewritesTheText)
{
    TNumEdit edit;
    // "1.212,6" reads as 1212.6. Three decimals rewrite it as "1212,600", and then 0 decimals
    // round it to "1213".
    edit.setText(QStringLiteral("1.212,6"));
    edit.setDecimals(3);
    EXPECT_EQ(edit.text(), QStringLiteral("1212,600"));
    edit.setDecimals(0);
    EXPECT_EQ(edit.text(), QStringLiteral("1213"));
}

TEST(NumEditValue, WritingSelectsAllOnlyWhenFocused)
{
    Screen screen;
    ASSERT_TRUE(screen.active);
    TNumEdit &edit = *screen.edit;
    // Without focus, setValue leaves nothing selected.
    edit.setValue(5);
    EXPECT_FALSE(edit.hasSelectedText());

    edit.setFocus(Qt::TabFocusReason);
    place(edit, "5|");
    // With focus, both setValue and setDecimals rewrite the text and select all of it. Here 7.5
    // with 2 decimals gives "[7,50]", and 1 decimal then gives "[7,5]".
    edit.setValue(7.5);
    EXPECT_EQ(marked(edit), "[7,50]");
    place(edit, "7|,50");
    edit.setDecimals(1);
    EXPECT_EQ(marked(edit), "[7,5]");
}

// Focus -------------------------------------------------------------------------

TEST(NumEditFocus, GainingItShowsThePlainNumberAllSelected)
{
    Screen screen;
    ASSERT_TRUE(screen.active);
    TNumEdit &edit = *screen.edit;
    // The grouped text "1.234,5" is accepted by setText as it stands.
    edit.setText(QStringLiteral("1.234,5"));

    edit.setFocus(Qt::TabFocusReason);

    // Gaining focus rewrites the value plainly with its decimals filled out and selects it all.
    EXPECT_EQ(marked(edit), "[1234,50]");
}

TEST(NumEditFocus, MinusZeroComesBackAsZero)
{
    Screen screen;
    ASSERT_TRUE(screen.active);
    TNumEdit &edit = *screen.edit;
    // On focus, "-0" is rewritten from its value, which has no sign, as "0,00".
    edit.setText(QStringLiteral("-0"));
    edit.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(edit.text(), QStringLiteral("0,00"));
}

TEST(NumEditFocus, TheClickThatGivesItSelectsAllLaterClicksPlaceTheCaret)
{
    Screen screen;
    ASSERT_TRUE(screen.active);
    TNumEdit &edit = *screen.edit;
    edit.setValue(1234.5);
    const QPoint middle = edit.rect().center();

    // The click that brings focus selects all. The second click, one pixel lower, lands on a
    // focused edit and places the caret, which clears the selection.
    QTest::mouseClick(&edit, Qt::LeftButton, {}, middle);
    ASSERT_TRUE(edit.hasFocus());
    EXPECT_EQ(marked(edit), "[1234,50]");

    QTest::mouseClick(&edit, Qt::LeftButton, {}, middle + QPoint(0, 1));
    EXPECT_FALSE(edit.hasSelectedText());
}

TEST(NumEditFocus, ChangingTheAlignmentWhileFocusedSelectsAll)
{
    Screen screen;
    ASSERT_TRUE(screen.active);
    TNumEdit &edit = *screen.edit;
    edit.setFocus(Qt::TabFocusReason);
    place(edit, "12|");

    // Realigning while focused selects all, just as gaining focus does.
    edit.setAlignment(Qt::AlignHCenter);

    EXPECT_EQ(edit.Alignment(), Qt::AlignHCenter);
    EXPECT_EQ(marked(edit), "[12]");
}

// Leaving with the value out of range ----------------------------------------------

struct RangeCase {
    const char *description;
    double minValue;
    double maxValue;
    const char *text;
    bool leaves;
};

class NumEditRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(NumEditRange, DecidesWhetherTheFocusMayGo)
{
    const RangeCase &c = GetParam();
    Screen screen;
    ASSERT_TRUE(screen.active);
    CountingNumEdit &edit = *screen.edit;
    edit.setMinValue(c.minValue);
    edit.setMaxValue(c.maxValue);
    edit.setFocus(Qt::TabFocusReason);
    // The case's text is placed with the caret at its end, after focus so the focus rewrite does
    // not replace it.
    place(edit, QStringLiteral("%1|").arg(QString::fromUtf8(c.text)).toUtf8().constData());

    // Moving focus to the plain edit is the attempt to leave that the range check decides.
    screen.other->setFocus(Qt::TabFocusReason);

    if (c.leaves) {
        EXPECT_TRUE(screen.other->hasFocus());
        EXPECT_EQ(edit.beeps, 0);
    } else {
        EXPECT_TRUE(edit.hasFocus());
        // A refused leave keeps the focus, selects the whole text and beeps once.
        EXPECT_EQ(marked(edit), "[" + std::string(c.text) + "]");
        EXPECT_EQ(edit.beeps, 1);
    }
}

// Min and max both 0 mean no range, so -99999 leaves. In "only a maximum", min 0 and max 10 still
// refuse -1, because 0 acts as the lower bound.
INSTANTIATE_TEST_SUITE_P(Ranges, NumEditRange,
                         ::testing::Values(RangeCase{"no range", 0, 0, "-99999", true},
                                           RangeCase{"inside", 1, 10, "5", true},
                                           RangeCase{"at the minimum", 1, 10, "1", true},
                                           RangeCase{"at the maximum", 1, 10, "10", true},
                                           RangeCase{"above", 1, 10, "11", false},
                                           RangeCase{"just below", 1, 10, "0,99", false},
                                           RangeCase{"negative range", -5, -1, "-3", true},
                                           RangeCase{"only a maximum", 0, 10, "-1", false}),
                         CASE_NAMES_BY(description));

TEST(NumEditLeaving, TheHandlerIsCalledInsteadOfTheBeep)
{
    Screen screen;
    ASSERT_TRUE(screen.active);
    CountingNumEdit &edit = *screen.edit;
    edit.setMinValue(1);
    edit.setMaxValue(10);
    std::vector<TNumEdit *> senders;
    // The handler gets the refusing edit as sender. Setting it replaces the beep, but focus is
    // still kept.
    edit.setOnOutOfRange([&](TNumEdit &sender) { senders.push_back(&sender); });
    edit.setFocus(Qt::TabFocusReason);
    place(edit, "11|");

    screen.other->setFocus(Qt::TabFocusReason);

    EXPECT_EQ(senders, std::vector<TNumEdit *>{&edit});
    EXPECT_EQ(edit.beeps, 0);
    EXPECT_TRUE(edit.hasFocus());
}

TEST(NumEditLeaving, TabAndClicksAreRefusedUntilTheValueFits)
{
    Screen screen;
    ASSERT_TRUE(screen.active);
    CountingNumEdit &edit = *screen.edit;
    edit.setMinValue(1);
    edit.setMaxValue(10);
    edit.setFocus(Qt::TabFocusReason);
    place(edit, "11|");

    // Tab and a click on the other edit are both refused, one beep each.
    QTest::keyClick(&edit, Qt::Key_Tab);
    EXPECT_TRUE(edit.hasFocus());
    QTest::mouseClick(screen.other, Qt::LeftButton, {}, screen.other->rect().center());
    EXPECT_TRUE(edit.hasFocus());
    EXPECT_EQ(marked(edit), "[11]");
    EXPECT_EQ(edit.beeps, 2);

    // "9" replaces the selected "11", which fits 1..10, so Tab now leaves without a further beep.
    press(&edit, "9");
    QTest::keyClick(&edit, Qt::Key_Tab);
    EXPECT_FALSE(edit.hasFocus());
    EXPECT_EQ(edit.beeps, 2);
}

TEST(NumEditLeaving, ANeighbourOutOfRangeDoesNotAnswerBack)
{
    Screen screen;
    ASSERT_TRUE(screen.active);
    for (TNumEdit *e : {static_cast<TNumEdit *>(screen.edit), static_cast<TNumEdit *>(screen.second)}) {
        e->setMinValue(1);
        e->setMaxValue(10);
    }
    // second is set to 0, which is outside its own 1..10 range.
    screen.second->setValue(0);
    screen.edit->setFocus(Qt::TabFocusReason);
    place(*screen.edit, "11|");

    // edit keeps the focus. second, though out of range itself, must not beep or rewrite its text.
    screen.second->setFocus(Qt::TabFocusReason);

    EXPECT_TRUE(screen.edit->hasFocus());
    EXPECT_EQ(screen.edit->beeps, 1);
    EXPECT_EQ(screen.second->beeps, 0);
    EXPECT_EQ(screen.second->text(), QStringLiteral("0,00"));
}

TEST(NumEditLeaving, HidingOrDisablingLetsTheFocusGo)
{
    Screen screen;
    ASSERT_TRUE(screen.active);
    CountingNumEdit &edit = *screen.edit;
    edit.setMinValue(1);
    edit.setMaxValue(10);
    edit.setFocus(Qt::TabFocusReason);
    place(edit, "11|");

    // Disabling the edit lets the focus go without a range check, even with 11 in a 1..10 range.
    edit.setEnabled(false);

    EXPECT_FALSE(edit.hasFocus());
    EXPECT_EQ(edit.beeps, 0);
}

// Unfocused painting ------------------------------------------------------------

struct ShownCase {
    const char *text;
    int decimals;
    bool separator;
    const char *shown;
};

class NumEditUnfocused : public ::testing::TestWithParam<ShownCase> {};

// unfocusedText groups with dots and rounds to Decimals(), while text() keeps what was set. For
// example, "1234567,891" with 2 decimals shows "1.234.567,89" and the text stays "1234567,891".
TEST_P(NumEditUnfocused, ShowsTheValueGrouped)
{
    const ShownCase &c = GetParam();
    TNumEdit edit;
    edit.setDecimals(quint8(c.decimals));
    edit.setShowSeparator(c.separator);
    edit.setText(QString::fromUtf8(c.text));
    EXPECT_EQ(edit.unfocusedText().toStdString(), c.shown);
    EXPECT_EQ(edit.text().toStdString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Values, NumEditUnfocused,
                         ::testing::Values(ShownCase{"1234567,891", 2, true, "1.234.567,89"},
                                           ShownCase{"1234567,891", 2, false, "1234567,89"},
                                           ShownCase{"1234567,8", 0, true, "1.234.568"},
                                           ShownCase{"-1234,5", 2, true, "-1.234,50"},
                                           ShownCase{"999", 2, true, "999,00"},
                                           ShownCase{"12,", 3, true, "12,000"},
                                           ShownCase{"-0", 2, true, "0,00"}),
                         CASE_NAMES_BY(text));

namespace {

// Red marks enabled text and blue marks disabled text, so the two can be told apart in a grabbed
// image.
const QColor kInk(255, 0, 0);
const QColor kGreyInk(0, 0, 255);

// The columns where the pixels are mostly the given ink colour.
std::pair<int, int> inkColumns(const QImage &image, const QColor &ink)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            // The loose thresholds accept antialiased glyph pixels that are mostly, but not
            // exactly, the ink colour.
            const bool isInk = ink == kInk ? c.red() > 200 && c.green() < 80 && c.blue() < 80
                                           : c.blue() > 200 && c.red() < 80 && c.green() < 80;
            if (isInk) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
    // The result is {-1, -1} when no pixel matches.
    return {first, last};
}

// White base, red ink and a 300x30 size give a known canvas. The value 1234.5 is shown unfocused
// as "1.234,50".
void paintAlone(TNumEdit &edit)
{
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Active, QPalette::Text, kInk);
    palette.setColor(QPalette::Inactive, QPalette::Text, kInk);
    palette.setColor(QPalette::Disabled, QPalette::Text, kGreyInk);
    palette.setColor(QPalette::Base, Qt::white);
    edit.setPalette(palette);
    edit.resize(300, 30);
    edit.setValue(1234.5);
}

} // namespace

TEST(NumEditPainting, PlacesTheTextAsAligned)
{
    TNumEdit edit;
    paintAlone(edit);

    // grab() renders without showing the widget. With the default right alignment, ink starts past
    // the middle and ends within 20 px of the right edge.
    const auto right = inkColumns(edit.grab().toImage(), kInk);
    ASSERT_GE(right.first, 0);
    EXPECT_GT(right.first, 150);
    EXPECT_GT(right.second, 280);

    edit.setAlignment(Qt::AlignLeft);
    const auto left = inkColumns(edit.grab().toImage(), kInk);
    EXPECT_LT(left.first, 10);
    EXPECT_LT(left.second, 150);

    edit.setAlignment(Qt::AlignHCenter);
    const auto centre = inkColumns(edit.grab().toImage(), kInk);
    // The centre of the ink must lie within 4 px of the middle at 150.
    EXPECT_NEAR((centre.first + centre.second) / 2.0, 150, 4);

    // Grouping widens what is painted: "1.234,50" against "1234,50".
    edit.setShowSeparator(false);
    const auto plain = inkColumns(edit.grab().toImage(), kInk);
    EXPECT_LT(plain.second - plain.first, centre.second - centre.first);
}

TEST(NumEditPainting, DisabledTextIsGrey)
{
    TNumEdit edit;
    paintAlone(edit);
    // Once disabled, the text is painted only in the Disabled Text colour, blue, and no red
    // remains.
    edit.setEnabled(false);
    const QImage image = edit.grab().toImage();
    EXPECT_GE(inkColumns(image, kGreyInk).first, 0);
    EXPECT_LT(inkColumns(image, kInk).first, 0);
}

TEST(NumEditPainting, AFlatFrameIsOnePixelInTheWindowFrameColour)
{
    TNumEdit edit;
    paintAlone(edit);
    QPalette palette = edit.palette();
    palette.setColor(QPalette::WindowText, Qt::green);
    edit.setPalette(palette);
    // With the flat frame, the outer columns at mid-height are WindowText green, and the column
    // just inside them is Base white.
    edit.setCtl3D(false);
    const QImage image = edit.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 15), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(299, 15), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(1, 15), QColor(Qt::white));
}
