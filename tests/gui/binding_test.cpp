// Widgets bound to page-model values by object name follow the model, and what the
// person types or ticks goes back into it.
#include "gui/binding.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

using namespace zep;

TEST(Binding, ValuesAndWidgetsFollowEachOtherBothWays) {
    TabNastaviPage settings;
    settings.edNPot = QStringLiteral("d:\\tavorka\\zep\\");
    QWidget page;
    auto* edNPot = new QLineEdit(&page);
    edNPot->setObjectName("edNPot");
    auto* cb = new QCheckBox(&page);
    cb->setObjectName("cbReplikacija");
    auto* owner = new QLineEdit(&page);
    owner->setObjectName("edOwner");
    const QStringList bound = bindPage(&page, settings);
    EXPECT_EQ(bound, QStringList({"edNPot", "edOwner", "cbReplikacija"}));

    // The widget starts with the model's value.
    EXPECT_EQ(edNPot->text(), "d:\\tavorka\\zep\\");
    // Typing goes into the model, as the settings page's "Shrani" reads it from there.
    page.show();
    owner->setFocus();
    QTest::keyClicks(owner, "ZAMO");
    EXPECT_EQ(settings.edOwner.get(), "ZAMO");
    cb->click();
    EXPECT_TRUE(settings.cbReplikacija.get());
    // The run state changes the model; the widget shows it.
    settings.edNPot = QStringLiteral("e:\\repl\\");
    settings.cbReplikacija = false;
    EXPECT_EQ(edNPot->text(), "e:\\repl\\");
    EXPECT_FALSE(cb->isChecked());
    // One change notifies once: widget and model do not chase each other.
    int changes = 0;
    settings.edNPot.onChanged([&](const FieldBase&) { ++changes; });
    edNPot->setText("x");
    settings.edNPot = QStringLiteral("x");
    EXPECT_EQ(changes, 1);
}

TEST(Binding, EveryKindDrivesItsWidget) {
    TabOsSplosnoPage refresh;
    TabPrGrupePage groups;
    TabPrSplosnePage prepare;
    QWidget page;
    auto* gb = new QGroupBox(&page);
    gb->setObjectName("gbOsvTabela");
    auto* counter = new QLineEdit(&page);
    counter->setObjectName("edOsSplStevec");
    counter->setReadOnly(true);
    auto* start = new QPushButton("Osveži", &page);
    start->setObjectName("btOsSplosno");
    auto* stop = new QPushButton("Prekini", &page);
    stop->setObjectName("btOsvPrekini");
    auto* me = new QPlainTextEdit(&page);
    me->setObjectName("meGrupInit");
    auto* preview = new QPushButton("Pregled DBF", &page);
    preview->setObjectName("btDBFPregled");
    auto* title = new QLabel(&page);
    title->setObjectName("laSplosne");
    bindPage(&page, refresh);
    bindPage(&page, groups);
    bindPage(&page, prepare);
    page.show();

    EXPECT_EQ(gb->title(), "XXXXXX");
    refresh.gbOsvTabela = QStringLiteral("KA123ABC");
    EXPECT_EQ(gb->title(), "KA123ABC");
    refresh.edOsSplStevec = QStringLiteral("1250");
    EXPECT_EQ(counter->text(), "1250");
    EXPECT_FALSE(stop->isEnabled()) << "Prekini is disabled until a refresh runs";
    refresh.btOsvPrekini = true;
    refresh.btOsSplosno = false;
    EXPECT_TRUE(stop->isEnabled());
    EXPECT_FALSE(start->isEnabled());

    groups.meGrupInit = QStringList({"GRUPA=1", "GRUPA=2"});
    EXPECT_EQ(me->toPlainText(), "GRUPA=1\nGRUPA=2");
    me->setPlainText("A\nB\nC");
    EXPECT_EQ(groups.meGrupInit.get(), QStringList({"A", "B", "C"}));
    me->clear();
    EXPECT_TRUE(groups.meGrupInit.get().isEmpty());

    EXPECT_FALSE(preview->isVisible()) << "hidden until the first preparation";
    prepare.btDBFPregled = true;
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(title->text(), "Priprava splošnih tabel:");
}

TEST(Binding, MenuItemsFollowTheWindowModel) {
    MainWindowModel window;
    QAction menu("Osveževanje");
    QAction largeRB("LargeRB ON");
    ASSERT_TRUE(bindField(window.mmOsvezevanje, &menu));
    ASSERT_TRUE(bindField(window.mmLargeRB, &largeRB));
    EXPECT_FALSE(menu.isEnabled());
    window.mmOsvezevanje = true;
    EXPECT_TRUE(menu.isEnabled());
    EXPECT_TRUE(largeRB.isCheckable());
    EXPECT_FALSE(largeRB.isChecked());
    window.mmLargeRB = true;
    EXPECT_TRUE(largeRB.isChecked());
    // A kind that does not fit the widget is refused, and the widget is left alone.
    TabOsSplosnoPage refresh;
    QLabel label("ostane");
    EXPECT_FALSE(bindField(refresh.gbOsvTabela, &label));
    EXPECT_FALSE(bindField(window.mmLargeRB, &label));
    refresh.gbOsvTabela = QStringLiteral("KA123ABC");
    EXPECT_EQ(label.text(), "ostane");
}
