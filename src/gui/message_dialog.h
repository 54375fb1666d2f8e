#pragma once
// The message dialog of the whole program: a modal box with an icon for its type, the
// message word-wrapped at half the screen width and a row of Slovenian buttons, laid
// out in dialog units of its font. It answers with the result number of the pressed
// button (6 "&Da", 7 "&Ne", 1 "&OK", ...).
//
// Keyboard and frame: Enter presses the default button (OK, else Yes, else Retry);
// Escape presses the cancel button (Cancel, else No, else Ignore, else OK) and does
// nothing when the box has none of them; closing the box through its frame always
// answers 2 (cancel), whatever buttons it has, because a closed box chose no button.
#include <QDialog>
#include <QPoint>
#include <QSize>
#include <QString>

#include "app/person.h"

class QFont;
class QPushButton;
class QLabel;

namespace zep {

// Every number of the box's layout, in pixels. Computed from the font, the text, the
// presence of an icon, the number of buttons and the screen width.
struct MessageLayout {
    int charWidth = 0;   // average width of "A".."Z" and "a".."z"
    int charHeight = 0;  // line height of the font
    int hMargin = 0, vMargin = 0, hSpacing = 0, vSpacing = 0;
    int buttonWidth = 0, buttonHeight = 0, buttonSpacing = 0;
    int wrapWidth = 0;   // half the screen width
    QSize textSize;      // the wrapped message
    QSize textViewSize;  // the part of it shown: textSize, unless it had to scroll
    bool textScrolls = false;
    QSize iconTextSize;     // icon and message side by side (the message alone without icon)
    int buttonsWidth = 0;   // the row of buttons
    QSize clientSize;       // the whole box without its frame
    QPoint iconPos;         // top left of the 32 x 32 icon
    QPoint textPos;         // top left of the message
    QPoint firstButtonPos;  // top left of the first button; the next ones follow to the right
};

// Lays the box out. Tests use it to check the numbers; the dialog uses it to place
// its controls. A message so long that the box would be taller than maxClientHeight
// (0: no limit) is shown in a scrolling area of that height instead, widened by
// scrollBarWidth, so that the buttons stay on the screen.
MessageLayout computeMessageLayout(const QFont& font, const QString& text, bool hasIcon,
                                   int buttonCount, int screenWidth, int maxClientHeight = 0,
                                   int scrollBarWidth = 0);

// Caption and object name of each of the ten buttons, in their left-to-right order.
struct MessageButtonInfo {
    DlgButton bit;
    const char* objectName;
    const char* caption;  // UTF-8
    int result;           // mrNone: the button does not close the box
};
extern const MessageButtonInfo kMessageButtons[10];

class MessageDialog : public QDialog {
    Q_OBJECT
  public:
    // left/top of -1 centre the box on the screen.
    MessageDialog(const QString& text, DlgType type, unsigned buttons, int helpContext,
                  int left = -1, int top = -1, QWidget* parent = nullptr);

    const MessageLayout& messageLayout() const { return layout_; }
    // The button of that position, or nullptr when the set does not hold it.
    QPushButton* button(DlgButton which) const;
    // The widget that shows the message text (object name "Message").
    QWidget* messageWidget() const { return message_; }
    int helpContext() const { return helpContext_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  public slots:
    // Closing the box without a button (its frame, Alt+F4) answers cancel.
    void reject() override;

  private:
    MessageLayout layout_;
    QWidget* message_ = nullptr;
    QPushButton* buttons_[10] = {};
    int cancelIndex_ = -1;
    int helpContext_ = 0;
};

// Shows the box modally and returns the result number of the pressed button.
int messageDlgPos(const QString& text, DlgType type, unsigned buttons, int helpContext,
                  int left = -1, int top = -1);

}  // namespace zep
