// The message dialog: buttons, their order and captions, results of clicks, Enter,
// Escape and the frame, and the layout in dialog units with wrapping at half the
// screen width.
#include "gui/message_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <cmath>

using namespace zep;

namespace {

// Collects only the box's direct QPushButton children and lists each as "objectName=text", so one
// comparison checks both the row order and the captions with their & shortcut marks; a button
// nested deeper, for example inside the message's scroll area, would not be counted.
QStringList buttonNames(const MessageDialog& box) {
    QList<QPushButton*> bs = box.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    // The children come back in creation order, not by position; sorting by x makes the list read
    // left to right as the row is shown.
    std::sort(bs.begin(), bs.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    QStringList out;
    for (auto* b : bs) out << b->objectName() + "=" + b->text();
    return out;
}

// Full geometry of the primary screen, not the available part; the wrap test compares text widths
// against half of this.
int screenWidth() {
    return QGuiApplication::primaryScreen()->geometry().width();
}

// Runs the box modally; `act` gets the shown box once the event loop runs.
int runModal(const QString& text, unsigned buttons, std::function<void(MessageDialog*)> act) {
    // Queued with a zero delay before messageDlgPos is called, because that call blocks in the
    // box's modal loop until it closes; the lambda then runs from inside that loop, while the box
    // is showing.
    QTimer::singleShot(0, [act] {
        // The box messageDlgPos shows is the application's active modal widget, so no handle to it
        // has to be passed back.
        auto* box = qobject_cast<MessageDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(box);
    });
    // Returns the result number of the box, which each modal test compares against the same
    // numbers the click table uses (Yes 6, No 7, Cancel 2).
    return messageDlgPos(text, DlgType::Warning, buttons, 0);
}

}  // namespace

TEST(MessageDialog, ButtonsStandInTheirFixedOrderWithTheirCaptions) {
    // Judging by the expectation below, this set of flags gives all ten buttons.
    MessageDialog all("x", DlgType::Confirmation, 0x3FF, 0);
    // In each caption the & goes before the letter Qt uses as the Alt shortcut, so "Pre&kini"
    // answers to Alt+K.
    EXPECT_EQ(buttonNames(all), QStringList({"Yes=&Da", "No=&Ne", "OK=&OK", "Cancel=&Prekliči",
                                             "Abort=Pre&kini", "Retry=Po&novi", "Ignore=Prez&ri",
                                             "All=&Vse", "Help=Po&moč", "Popravi=&Popravi"}));
    // The set decides which buttons exist, never their order.
    MessageDialog some("x", DlgType::Warning, mbPopravi | mbIgnore | mbNo, 0);
    // The flags are OR-ed, so the set carries no order of its own; Popravi comes first in the
    // expression yet stands last in the row.
    EXPECT_EQ(buttonNames(some), QStringList({"No=&Ne", "Ignore=Prez&ri", "Popravi=&Popravi"}));
}

TEST(MessageDialog, ClickEnterAndEscapeGiveTheButtonsResults) {
    struct Case {
        unsigned buttons;
        const char* defaultButton;  // "" when Enter has no button
        // -1 in both result columns means that key must not close the box.
        int enter, escape;
    };
    // Worked case: Abort|Retry|Ignore has no OK or Cancel, so Retry is the default and Escape
    // answers Ignore. Abort|All has neither a default nor a cancel button, so the Enter part is
    // skipped and Escape must leave the box open.
    const Case cases[] = {
        {mbYesNo, "Yes", mrYes, mrNo},
        {mbOK, "OK", mrOk, mrOk},
        {mbYes | mbNo | mbCancel, "Yes", mrYes, mrCancel},
        {mbOK | mbCancel, "OK", mrOk, mrCancel},
        {mbAbort | mbRetry | mbIgnore, "Retry", mrRetry, mrIgnore},
        {0x3FF, "OK", mrOk, mrCancel},
        {mbAbort | mbAll, "", -1, -1},
    };
    for (const auto& c : cases) {
        // One loop runs every case, so the trace prints the button set of the case that failed.
        SCOPED_TRACE(c.buttons);
        MessageDialog box("Vprašanje", DlgType::Confirmation, c.buttons, 0);
        // open() returns at once, unlike exec(), so the keys below can be sent in the same call
        // stack.
        box.open();
        // An empty defaultButton string skips the Enter check.
        if (*c.defaultButton) {
            // Buttons are found by object name, which buttonNames shows is the English name, such
            // as "Yes".
            auto* def = box.findChild<QPushButton*>(c.defaultButton);
            ASSERT_NE(def, nullptr);
            EXPECT_TRUE(def->isDefault());
            QTest::keyClick(&box, Qt::Key_Return);
            EXPECT_FALSE(box.isVisible());
            EXPECT_EQ(box.result(), c.enter);
        }
        // Clears the result Enter left behind, so the Escape check cannot pass on a stale value.
        box.setResult(-1);
        // Reopened because Enter has already closed the box.
        box.open();
        QTest::keyClick(&box, Qt::Key_Escape);
        if (c.escape >= 0) {
            EXPECT_FALSE(box.isVisible());
            EXPECT_EQ(box.result(), c.escape);
        } else {
            EXPECT_TRUE(box.isVisible()) << "no cancel button: Escape leaves the box open";
            // Closes the box that Escape left open before the next case runs.
            box.close();
        }
    }
    // Every button answers its own number; Popravi answers like Retry.
    const std::pair<DlgButton, int> clicks[] = {
        {mbYes, 6},   {mbNo, 7},     {mbOK, 1},   {mbCancel, 2},  {mbAbort, 3},
        {mbRetry, 4}, {mbIgnore, 5}, {mbAll, 12}, {mbPopravi, 4},
    };
    for (auto [bit, result] : clicks) {
        // A fresh full box for each button, because every button in this table closes the box it
        // is clicked in.
        MessageDialog box("x", DlgType::Warning, 0x3FF, 0);
        box.open();
        box.button(bit)->click();
        EXPECT_FALSE(box.isVisible());
        // Streaming the flag names the button that answered wrongly.
        EXPECT_EQ(box.result(), result) << bit;
    }
    // Help does not close the box.
    MessageDialog box("x", DlgType::Warning, mbOK | mbHelp, 7);
    box.open();
    // Help is clicked first; the later OK click still closes the box with mrOk, which shows the
    // box stayed live after Help.
    box.button(mbHelp)->click();
    EXPECT_TRUE(box.isVisible());
    box.button(mbOK)->click();
    EXPECT_EQ(box.result(), mrOk);
}

TEST(MessageDialog, ModalBoxAnswersDaNeEscapeAndClosingTheFrame) {
    // With Yes/No, Da answers 6, the same number the click table gives mbYes.
    EXPECT_EQ(runModal("Direktorij x ne obstaja!", mbYesNo,
                       [](MessageDialog* b) { b->button(mbYes)->click(); }),
              6);
    EXPECT_EQ(runModal("x", mbYesNo, [](MessageDialog* b) { b->button(mbNo)->click(); }), 7);
    // Escape on a Yes/No box answers No, 7, as the Escape column of the table does for mbYesNo.
    EXPECT_EQ(runModal("x", mbYesNo, [](MessageDialog* b) { QTest::keyClick(b, Qt::Key_Escape); }),
              7);
    // Closing through the frame chose no button: cancel, even without a Cancel button.
    EXPECT_EQ(runModal("x", mbYesNo, [](MessageDialog* b) { b->close(); }), 2);
    // With OK alone, Enter and Escape answer mrOk, but closing the frame still gives 2.
    EXPECT_EQ(runModal("x", mbOK, [](MessageDialog* b) { b->close(); }), 2);
}

TEST(MessageDialog, FrameTitleIconAndPosition) {
    // The box takes its caption from the application's display name, so the name is set before the
    // boxes are built.
    QGuiApplication::setApplicationDisplayName("olva_zep");
    const std::pair<DlgType, bool> types[] = {{DlgType::Warning, true},
                                              {DlgType::Error, true},
                                              {DlgType::Information, true},
                                              {DlgType::Confirmation, true},
                                              {DlgType::Custom, false}};
    for (auto [type, hasIcon] : types) {
        MessageDialog box("Sporočilo", type, mbOK, 0);
        auto* image = box.findChild<QLabel*>("Image");
        // Of these five types, only Custom has no "Image" label.
        EXPECT_EQ(image != nullptr, hasIcon) << int(type);
        if (image) {
            EXPECT_FALSE(image->pixmap().isNull());
        }
    }
    MessageDialog box("Sporočilo", DlgType::Information, mbOK, 0);
    EXPECT_EQ(box.windowTitle(), "olva_zep");
    EXPECT_TRUE(box.windowFlags() & Qt::WindowStaysOnTopHint);
    // Masking with WindowType_Mask drops hint bits such as StaysOnTop, so the window type itself
    // must equal Tool.
    EXPECT_EQ(box.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(box.isModal());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // With no position given, the box is centred on the primary screen with integer halving; for
    // example, a 1920 wide screen and a 300 wide box give x = 810.
    EXPECT_EQ(box.pos(),
              QPoint((screen.width() - box.width()) / 2, (screen.height() - box.height()) / 2));
    // The two extra arguments place the top-left corner exactly there.
    MessageDialog placed("Sporočilo", DlgType::Information, mbOK, 0, 10, 20);
    EXPECT_EQ(placed.pos(), QPoint(10, 20));
}

TEST(MessageDialog, LayoutFollowsDialogUnitsOfTheFont) {
    // Several point sizes, so every value has to scale with the font rather than match one size.
    for (int pt : {8, 9, 12, 16}) {
        QFont font("DejaVu Sans", pt);
        // The 2 is the button count (buttonsWidth is 2 buttons plus one gap). The 1000 yields a
        // wrap width of 500, half of it.
        const MessageLayout l = computeMessageLayout(font, "Kratko", true, 2, 1000);
        QFontMetrics fm(font);
        // Average character width: the advance of the 52 letters, divided with truncation.
        const int w =
            fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52;
        const int h = fm.height();
        ASSERT_EQ(l.charWidth, w);
        ASSERT_EQ(l.charHeight, h);
        // Rounds n·base/d half up. With w = 7, hMargin = 8·7/4 = 14 and buttonWidth = 50·7/4 =
        // 87.5, which rounds to 88. With h = 15, buttonHeight = 14·15/8 = 26.25, which rounds to
        // 26.
        auto units = [](int n, int base, int d) {
            return static_cast<int>(std::floor(n * base / double(d) + 0.5));
        };
        // Horizontal values count in quarters of the character width, vertical ones in eighths of
        // the line height.
        EXPECT_EQ(l.hMargin, units(8, w, 4));
        EXPECT_EQ(l.vMargin, units(8, h, 8));
        EXPECT_EQ(l.hSpacing, units(10, w, 4));
        EXPECT_EQ(l.vSpacing, units(10, h, 8));
        EXPECT_EQ(l.buttonWidth, units(50, w, 4));
        EXPECT_EQ(l.buttonHeight, units(14, h, 8));
        EXPECT_EQ(l.buttonSpacing, units(4, w, 4));
        EXPECT_EQ(l.wrapWidth, 500);
        // One short line, icon beside it: the icon's 32 pixels set the height.
        EXPECT_EQ(l.textSize.height(), h);
        EXPECT_EQ(l.iconTextSize,
                  QSize(32 + l.hSpacing + l.textSize.width(), std::max(32, l.textSize.height())));
        EXPECT_EQ(l.buttonsWidth, 2 * l.buttonWidth + l.buttonSpacing);
        // The width is the wider of icon-plus-text and the button row, plus a margin on each side.
        // The height stacks icon-and-text, spacing and the button row between the two vertical
        // margins.
        EXPECT_EQ(l.clientSize,
                  QSize(std::max(l.iconTextSize.width(), l.buttonsWidth) + 2 * l.hMargin,
                        l.iconTextSize.height() + l.buttonHeight + l.vSpacing + 2 * l.vMargin));
        EXPECT_EQ(l.textPos, QPoint(32 + l.hSpacing + l.hMargin, l.vMargin));
        // The row is centred with integer halving; for example, a client width of 300 and a row of
        // 180 put the first button at x = 60.
        EXPECT_EQ(l.firstButtonPos, QPoint((l.clientSize.width() - l.buttonsWidth) / 2,
                                           l.iconTextSize.height() + l.vMargin + l.vSpacing));
    }
    // Without an icon the message starts at the margin.
    const MessageLayout c = computeMessageLayout(QFont("DejaVu Sans", 9), "Kratko", false, 1, 1000);
    // Without an icon, neither the 32 pixels nor the spacing before the text are added.
    EXPECT_EQ(c.iconTextSize, c.textSize);
    EXPECT_EQ(c.textPos, QPoint(c.hMargin, c.vMargin));
}

TEST(MessageDialog, ControlsStandWhereTheLayoutPutsThem) {
    MessageDialog box("Direktorij d:\\tavorka\\zep\\ ne obstaja!       Generiraj ?",
                      DlgType::Warning, mbYesNo, 0);
    // Returns the layout the box itself was built from, so the geometries below are checked
    // against the same numbers.
    const MessageLayout& l = box.messageLayout();
    EXPECT_EQ(box.size(), l.clientSize);
    EXPECT_EQ(box.findChild<QLabel*>("Image")->geometry(), QRect(l.iconPos, QSize(32, 32)));
    EXPECT_EQ(box.messageWidget()->geometry(), QRect(l.textPos, l.textSize));
    const QRect yes = box.button(mbYes)->geometry(), no = box.button(mbNo)->geometry();
    EXPECT_EQ(yes, QRect(l.firstButtonPos, QSize(l.buttonWidth, l.buttonHeight)));
    // The second button starts one button width plus one button gap to the right of the first.
    EXPECT_EQ(no.topLeft(), yes.topLeft() + QPoint(l.buttonWidth + l.buttonSpacing, 0));
    // The row is centred in the box.
    EXPECT_LE(std::abs(yes.left() - (box.width() - no.right() - 1)), 1);
}

TEST(MessageDialog, LongMessageWrapsAtHalfTheScreenAndGrowsInHeight) {
    const int half = screenWidth() / 2;
    QStringList words;
    // 120 words are far wider than half a screen, so the text has to wrap over several lines.
    for (int i = 0; i < 120; ++i) words << QString("beseda%1").arg(i);
    MessageDialog shortBox("Ena vrstica", DlgType::Warning, mbYesNo, 0);
    MessageDialog longBox(words.join(' '), DlgType::Warning, mbYesNo, 0);
    const MessageLayout& s = shortBox.messageLayout();
    const MessageLayout& l = longBox.messageLayout();
    EXPECT_LE(l.textSize.width(), half);
    EXPECT_GT(l.textSize.width(), half * 3 / 4) << "lines are filled up to the wrap width";
    // At least four lines of text.
    EXPECT_GE(l.textSize.height(), 4 * l.charHeight);
    EXPECT_GT(longBox.height(), shortBox.height());
    // The bound is the wrap width plus the icon, its spacing and both margins; a two-button row is
    // narrower than that.
    EXPECT_LE(longBox.width(), half + 32 + l.hSpacing + 2 * l.hMargin);
    EXPECT_EQ(s.textSize.height(), s.charHeight);
    // A single word longer than the line (a path, a statement) is broken too, so the
    // box never grows wider than the wrap width.
    MessageDialog word(QString(300, 'X'), DlgType::Error, mbOK, 0);
    EXPECT_LE(word.messageLayout().textSize.width(), half);
    EXPECT_LE(word.width(), half + 32 + l.hSpacing + 2 * l.hMargin);
    // Line breaks of the message are kept.
    MessageDialog lines("prva\r\ndruga\ntretja", DlgType::Custom, mbOK, 0);
    // Both "\r\n" and a lone "\n" count as one break each, which gives three lines.
    EXPECT_EQ(lines.messageLayout().textSize.height(), 3 * lines.messageLayout().charHeight);
}

TEST(MessageDialog, MessageTallerThanTheScreenScrollsAndKeepsItsButtonsOnScreen) {
    QStringList lines;
    for (int i = 0; i < 400; ++i) lines << QString("NAPAKA pri izvajanju: vrstica %1").arg(i);
    MessageDialog box(lines.join('\n'), DlgType::Error, mbYesNo, 0);
    const MessageLayout& l = box.messageLayout();
    // 400 lines are far taller than any screen, so the layout marks the text as scrolling.
    EXPECT_TRUE(l.textScrolls);
    // The box must fit the available geometry, which leaves out panels and taskbars.
    EXPECT_LE(box.height(), QGuiApplication::primaryScreen()->availableGeometry().height());
    auto* area = box.findChild<QScrollArea*>("MessageScroll");
    ASSERT_NE(area, nullptr);
    // The message widget is moved into the "MessageScroll" area instead of being placed on the box
    // directly.
    EXPECT_EQ(area->widget(), box.messageWidget());
    // The message widget keeps the full height of its text; the scroll area shows only part of it
    // at a time.
    EXPECT_EQ(box.messageWidget()->height(), l.textSize.height());
    // The Yes button's bottom edge lies inside the box, so the buttons stay reachable below the
    // scrolled text.
    EXPECT_LT(box.button(mbYes)->geometry().bottom(), box.height());
}
