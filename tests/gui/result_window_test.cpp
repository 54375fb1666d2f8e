// The result window "Spremembe": shows the lines it is given, or a Windows-1250 file,
// read-only with both scroll bars, and "Izhod" closes it.
#include "gui/result_window.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <fstream>

TEST(ResultWindow, ShowsTheLinesReadOnlyAndIzhodClosesIt) {
    TfmResult w;
    EXPECT_EQ(w.windowTitle(), "Spremembe");
    auto* me = w.findChild<QPlainTextEdit*>("meResult");
    auto* bt = w.findChild<QPushButton*>("btIzhod");
    ASSERT_NE(me, nullptr);
    ASSERT_NE(bt, nullptr);
    EXPECT_EQ(bt->text(), "Izhod");
    EXPECT_TRUE(me->isReadOnly());
    EXPECT_EQ(me->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(me->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    w.loadLines({"NOVO: KG000SS0 šifra 12", "POPR: KG000SS0 šifra 13"});
    EXPECT_EQ(me->document()->blockCount(), 2);
    EXPECT_EQ(me->document()->findBlockByNumber(0).text(), "NOVO: KG000SS0 šifra 12");

    // Modal, as the refreshes show it; Izhod ends it.
    QTimer::singleShot(0, [bt] { bt->click(); });
    w.exec();
    EXPECT_FALSE(w.isVisible());

    // The text area fills the window above the bottom bar.
    w.resize(500, 300);
    w.show();
    EXPECT_EQ(me->geometry().top(), 0);
    EXPECT_EQ(me->width(), w.width());
    EXPECT_GT(bt->mapTo(&w, QPoint(0, 0)).y(), me->geometry().bottom());
    w.close();
}

TEST(ResultWindow, LoadsAWindows1250FileAndKeepsTheTextWhenItCannot) {
    QTemporaryDir dir;
    const QString path = dir.filePath("KG000SS0.rez");
    {
        std::ofstream f(path.toStdString(), std::ios::binary);
        f << "NOVO: \x8a"
             "ifra\r\nPOPR: \x9e"
             "aba\r\n";
    }
    TfmResult w;
    ASSERT_TRUE(w.loadFromFile(path));
    EXPECT_EQ(w.meResult->toPlainText(), QString::fromUtf8("NOVO: Šifra\nPOPR: žaba"));
    EXPECT_FALSE(w.loadFromFile(dir.filePath("ni.rez")));
    EXPECT_EQ(w.meResult->toPlainText(), QString::fromUtf8("NOVO: Šifra\nPOPR: žaba"));
}
