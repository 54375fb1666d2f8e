#include "gui/message_dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace zep {

const MessageButtonInfo kMessageButtons[10] = {
    {mbYes, "Yes", "&Da", mrYes},
    {mbNo, "No", "&Ne", mrNo},
    {mbOK, "OK", "&OK", mrOk},
    {mbCancel, "Cancel", "&Prekliči", mrCancel},
    {mbAbort, "Abort", "Pre&kini", mrAbort},
    {mbRetry, "Retry", "Po&novi", mrRetry},
    {mbIgnore, "Ignore", "Prez&ri", mrIgnore},
    {mbAll, "All", "&Vse", mrAll},
    // Help opens the help topic of the box's context and leaves the box open.
    {mbHelp, "Help", "Po&moč", mrNone},
    // "Popravi" answers like "Po&novi": the caller retries after the person fixed it.
    {mbPopravi, "Popravi", "&Popravi", mrRetry},
};

namespace {

constexpr int kIconSize = 32;

// Multiply and divide, rounding half away from zero, as dialog units are converted.
int mulDiv(int a, int b, int c) {
    long long p = static_cast<long long>(a) * b;
    return static_cast<int>((2 * p + c) / (2LL * c));
}

// Carriage returns and line feeds become line separators, so that "\r\n" inside a
// message breaks the line exactly once.
QString layoutText(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    t.replace(QChar('\r'), QChar::LineSeparator);
    t.replace(QChar('\n'), QChar::LineSeparator);
    return t;
}

// Wraps the text at word boundaries within `width`, breaking a word only when it is
// wider than the whole line (a long path or statement), so that no line leaves the
// box. Measuring and painting use this one function, so they cannot disagree.
QSize wrapText(QTextLayout& tl, int width) {
    QTextOption opt;
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    opt.setAlignment(Qt::AlignLeft);
    tl.setTextOption(opt);
    tl.beginLayout();
    qreal y = 0, w = 0;
    for (;;) {
        QTextLine line = tl.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        w = std::max(w, line.naturalTextWidth());
    }
    tl.endLayout();
    return QSize(static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(y)));
}

// The message, painted with the same wrapping that measured it.
class MessageText : public QWidget {
  public:
    MessageText(const QString& text, int wrapWidth, QWidget* parent)
        : QWidget(parent), text_(layoutText(text)), wrapWidth_(wrapWidth) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        QTextLayout tl(text_, font());
        wrapText(tl, wrapWidth_);
        tl.draw(&p, QPointF(0, 0));
    }

  private:
    QString text_;
    int wrapWidth_;
};

QStyle::StandardPixmap iconFor(DlgType type) {
    switch (type) {
        case DlgType::Warning:
            return QStyle::SP_MessageBoxWarning;
        case DlgType::Error:
            return QStyle::SP_MessageBoxCritical;
        case DlgType::Information:
            return QStyle::SP_MessageBoxInformation;
        case DlgType::Confirmation:
            return QStyle::SP_MessageBoxQuestion;
        case DlgType::Custom:
            break;
    }
    return QStyle::SP_CustomBase;
}

}  // namespace

MessageLayout computeMessageLayout(const QFont& font, const QString& text, bool hasIcon,
                                   int buttonCount, int screenWidth, int maxClientHeight,
                                   int scrollBarWidth) {
    MessageLayout l;
    QFontMetrics fm(font);
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    l.charWidth = fm.horizontalAdvance(letters) / 52;
    l.charHeight = fm.height();
    const int w = l.charWidth, h = l.charHeight;
    l.hMargin = mulDiv(8, w, 4);
    l.vMargin = mulDiv(8, h, 8);
    l.hSpacing = mulDiv(10, w, 4);
    l.vSpacing = mulDiv(10, h, 8);
    l.buttonWidth = mulDiv(50, w, 4);
    l.buttonHeight = mulDiv(14, h, 8);
    l.buttonSpacing = mulDiv(4, w, 4);

    l.wrapWidth = screenWidth / 2;
    QTextLayout tl(layoutText(text), font);
    l.textSize = wrapText(tl, l.wrapWidth);
    // An empty message still takes one line, as a measured empty text does.
    l.textSize.setHeight(std::max(l.textSize.height(), h));
    l.textViewSize = l.textSize;

    auto place = [&] {
        if (hasIcon)
            l.iconTextSize = QSize(kIconSize + l.hSpacing + l.textViewSize.width(),
                                   std::max(kIconSize, l.textViewSize.height()));
        else
            l.iconTextSize = l.textViewSize;
        l.buttonsWidth =
            buttonCount > 0 ? buttonCount * l.buttonWidth + (buttonCount - 1) * l.buttonSpacing : 0;
        l.clientSize = QSize(std::max(l.iconTextSize.width(), l.buttonsWidth) + 2 * l.hMargin,
                             l.iconTextSize.height() + l.buttonHeight + l.vSpacing + 2 * l.vMargin);
    };
    place();
    if (maxClientHeight > 0 && l.clientSize.height() > maxClientHeight) {
        const int excess = l.clientSize.height() - maxClientHeight;
        l.textScrolls = true;
        l.textViewSize =
            QSize(l.textSize.width() + scrollBarWidth, std::max(h, l.textSize.height() - excess));
        place();
    }

    l.iconPos = QPoint(l.hMargin, l.vMargin);
    l.textPos = QPoint(l.iconTextSize.width() - l.textViewSize.width() + l.hMargin, l.vMargin);
    l.firstButtonPos = QPoint((l.clientSize.width() - l.buttonsWidth) / 2,
                              l.iconTextSize.height() + l.vMargin + l.vSpacing);
    return l;
}

MessageDialog::MessageDialog(const QString& text, DlgType type, unsigned buttons, int helpContext,
                             int left, int top, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), helpContext_(helpContext) {
    setObjectName(QStringLiteral("MessageDialog"));
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setModal(true);
    // The button face colour of the system, whatever the parent paints.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    int count = 0;
    for (const auto& b : kMessageButtons)
        if (buttons & b.bit) ++count;

    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const int screenWidth = screen ? screen->geometry().width() : 800;
    // Room for the title bar and the frame, so that the buttons stay on the screen.
    const int maxClient = std::max(avail.height() - 64, 100);
    const bool hasIcon = type != DlgType::Custom;
    layout_ = computeMessageLayout(font(), text, hasIcon, count, screenWidth, maxClient,
                                   style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    if (hasIcon) {
        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("Image"));
        icon->setPixmap(style()->standardIcon(iconFor(type)).pixmap(kIconSize, kIconSize));
        icon->setGeometry(QRect(layout_.iconPos, QSize(kIconSize, kIconSize)));
    }

    auto* msg = new MessageText(text, layout_.wrapWidth, nullptr);
    msg->setObjectName(QStringLiteral("Message"));
    msg->resize(layout_.textSize);
    message_ = msg;
    if (layout_.textScrolls) {
        auto* area = new QScrollArea(this);
        area->setObjectName(QStringLiteral("MessageScroll"));
        area->setFrameShape(QFrame::NoFrame);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area->setBackgroundRole(QPalette::Button);
        area->setWidget(msg);
        msg->setAutoFillBackground(false);
        area->setGeometry(QRect(layout_.textPos, layout_.textViewSize));
    } else {
        msg->setParent(this);
        msg->setGeometry(QRect(layout_.textPos, layout_.textSize));
    }

    const int defResult = defaultResult(buttons);
    const int cancel = cancelResult(buttons);
    QPushButton* defButton = nullptr;
    int x = layout_.firstButtonPos.x();
    for (int i = 0; i < 10; ++i) {
        const auto& info = kMessageButtons[i];
        if (!(buttons & info.bit)) continue;
        auto* b = new QPushButton(QString::fromUtf8(info.caption), this);
        b->setObjectName(QString::fromLatin1(info.objectName));
        b->setGeometry(x, layout_.firstButtonPos.y(), layout_.buttonWidth, layout_.buttonHeight);
        x += layout_.buttonWidth + layout_.buttonSpacing;
        buttons_[i] = b;
        const int result = info.result;
        if (info.bit == mbHelp) {
            // The program defines no help topics, so there is nothing to open; the box
            // stays as it is.
            connect(b, &QPushButton::clicked, this, [] {});
        } else {
            connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
        }
        if (info.bit != mbPopravi && info.bit != mbHelp) {
            if (!defButton && result == defResult) defButton = b;
            if (cancelIndex_ < 0 && result == cancel) cancelIndex_ = i;
        }
    }
    if (defButton) {
        defButton->setDefault(true);
        defButton->setFocus();
    }

    // A position of -1 centres the box along that axis.
    resize(layout_.clientSize);
    const QRect g = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    move(left >= 0 ? left : g.x() + (g.width() - width()) / 2,
         top >= 0 ? top : g.y() + (g.height() - height()) / 2);
}

QPushButton* MessageDialog::button(DlgButton which) const {
    for (int i = 0; i < 10; ++i)
        if (kMessageButtons[i].bit == which) return buttons_[i];
    return nullptr;
}

void MessageDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Escape presses the cancel button; a box without one ignores it.
        if (cancelIndex_ >= 0) buttons_[cancelIndex_]->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MessageDialog::reject() {
    done(mrCancel);
}

int messageDlgPos(const QString& text, DlgType type, unsigned buttons, int helpContext, int left,
                  int top) {
    MessageDialog box(text, type, buttons, helpContext, left, top);
    return box.exec();
}

}  // namespace zep
