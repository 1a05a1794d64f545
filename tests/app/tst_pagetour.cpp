// Every page of the registry in the real QML, offscreen: each one loads, becomes the only
// visible page under its own header, and leaves a screenshot to look at.
#include "AppFixture.h"
#include "app/HamburgerController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

class TestPageTour : public QObject
{
    Q_OBJECT

private slots:
    void everyPage()
    {
        AppFixture f;
        QVERIFY(f.loadQml());
        f.start();
        f.clock.advance(3);
        for (UIPages *page : f.app->pageManager->uiPages()) {
            const QString name = page->objectName();
            f.app->pageManager->ShowPage(page);
            QQuickItem *loader = f.item(QStringLiteral("page") + name);
            QVERIFY2(loader && loader->isVisible(), qPrintable(name));
            QTRY_VERIFY2(loader->childItems().size() == 1, qPrintable(name));
            if (!page->HeaderText().isEmpty())
                QCOMPARE(f.item("headerText")->property("text").toString(), page->HeaderText());
            f.screenshot(QStringLiteral("page-") + name);
        }
        f.app->pageManager->ShowPage(QStringLiteral("Landing"), true);
        f.app->hamburger->ToggleSideMenu();
        f.clock.advance(0.5);
        f.screenshot(QStringLiteral("side-menu"));
    }
};

QTEST_MAIN(TestPageTour)
#include "tst_pagetour.moc"
