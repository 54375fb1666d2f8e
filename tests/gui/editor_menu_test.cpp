// The main window's "Priprava" menu opens both structure editors modally over the
// logged-on connection; "Izhod" brings the person back to the main window.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "gui/main_window.h"
#include "gui_fixture.h"

using namespace zep;

namespace {

// The tests use WindowTest's location and settings, and the scripted person supplies the logon the
// main window asks for at start-up.
class EditorMenuTest : public test::WindowTest {
  protected:
    ScriptedPerson person;
};

TEST_F(EditorMenuTest, PripravaMenuOpensBothEditorsModally) {
    person.logons.push_back({"ZAMO", "ZAMOPASS", "CILJ"});
    TfmZEP w({}, &person, where());
    w.show();
    // Waits up to about 2 s for the first-show start-up, flagged by p_prvicNaFormi, to finish its
    // logon to CILJ.
    for (int i = 0; i < 200 && w.runState().p_prvicNaFormi; ++i) QTest::qWait(10);
    ASSERT_TRUE(w.runState().connected());

    const std::pair<const char*, const char*> items[] = {
        {"mmKreiranjeStrukture", "fmNastavi"},
        {"mmKreiranjeMasterDetail", "fmNastMast"},
    };
    // trigger() runs the editor modally and returns only after it closes, so the timer started
    // beforehand is what inspects and closes the editor from inside its event loop.
    for (auto [item, window] : items) {
        QString seen;
        QStringList users;
        int ticks = 0;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&, window] {
            QWidget* m = QApplication::activeModalWidget();
            auto* upor = m ? m->findChild<QComboBox*>("cbUpor") : nullptr;
            // Once the editor has listed the owners, leave it with "Izhod".
            if (m && m->objectName() == window && upor && upor->count() > 0) {
                seen = m->objectName();
                for (int i = 0; i < upor->count(); ++i) users << upor->itemText(i);
                poll.stop();
                QTest::mouseClick(m->findChild<QPushButton*>("btIzhod"), Qt::LeftButton);
            } else if (++ticks > 500) {
                poll.stop();
                if (m) m->close();
            }
        });
        poll.start();
        w.findChild<QAction*>(QString::fromLatin1(item))->trigger();
        EXPECT_EQ(seen, window);
        EXPECT_TRUE(users.contains("ZAMO")) << item;
        // No modal window remains, so Izhod really closed the editor.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_TRUE(w.isVisible());
}

}  // namespace
