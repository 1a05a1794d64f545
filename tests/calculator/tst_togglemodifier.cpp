// Toggle styling: the state colours (the "deselected" pair dresses the toggle that is on),
// OnClick when a toggle turns on, and the group that keeps one toggle on.
#include "calculator/BaseToggleModifier.h"
#include "calculator/CategoryTypeToggleModifier.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// A group of n toggles, each with a modifier. The two images are added before the modifier is
// built, so they are there for it to find; defaults() checks that it holds them without being
// handed either. Start() is left to the tests.
struct Toggles
{
    ToggleGroup group;
    QList<ui::Toggle *> toggles;
    QList<BaseToggleModifier *> modifiers;

    explicit Toggles(int n)
    {
        for (int i = 0; i < n; ++i) {
            auto *t = new ui::Toggle(QString("T%1").arg(i), &group);
            new ui::Image("Icon", t);
            new ui::Image("Background", t);
            toggles << t;
            modifiers << new CategoryTypeToggleModifier(t);
        }
    }
};

const QColor kBrand(4, 120, 185);
} // namespace

// Each test builds its own Toggles, so no state passes between them. Start() is the turning point:
// a change made before it is only taken up when it runs, and later changes act at once.
class tst_ToggleModifier : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        Toggles t(1);
        auto *m = t.modifiers.first();
        QCOMPARE(m->selectedToggleImageColor, QColor(Qt::white));
        // QColor's comparison also looks at the colour model, so toRgb() brings the stored colour
        // to the same model as kBrand first.
        QCOMPARE(m->selectedToggleBGColor.toRgb(), kBrand);
        QCOMPARE(m->deselectedToggleImageColor.toRgb(), kBrand);
        QCOMPARE(m->deselectedToggleBGColor, QColor(Qt::white));
        QCOMPARE(m->toggleImage->objectName(), QString("Icon"));
        QCOMPARE(m->toggleBackground->objectName(), QString("Background"));
    }

    void colours_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QColor>("image");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<int>("clicks");
        QTest::newRow("on") << true << kBrand << QColor(Qt::white) << 1;
        QTest::newRow("off") << false << QColor(Qt::white) << kBrand << 0;
    }
    void colours()
    {
        QFETCH(bool, on);
        QFETCH(QColor, image);
        QFETCH(QColor, background);
        QFETCH(int, clicks);
        Toggles t(1);
        // By default the group refuses to switch off the toggle that is on, as groupKeepsOneOn()
        // shows. The "off" row must be free of that rule.
        t.group.allowSwitchOff = true;
        auto *m = t.modifiers.first();
        QSignalSpy clicked(m, &BaseToggleModifier::OnClick);
        t.toggles.first()->setIsOn(on);
        QCOMPARE(clicked.size(), 0); // not started: nothing follows yet
        // Start() applies the state set beforehand: it paints both images and, if the toggle is
        // already on, emits OnClick once.
        m->Start();
        QCOMPARE(clicked.size(), clicks);
        QCOMPARE(m->toggleImage->color().toRgb(), image);
        QCOMPARE(m->toggleBackground->color().toRgb(), background);
    }

    void groupKeepsOneOn()
    {
        Toggles t(3);
        for (auto *m : t.modifiers)
            m->Start();
        // The spies are attached after Start(), so they count only what the two switches below
        // cause.
        QSignalSpy first(t.modifiers[0], &BaseToggleModifier::OnClick);
        QSignalSpy third(t.modifiers[2], &BaseToggleModifier::OnClick);
        t.toggles[0]->setIsOn(true);
        t.toggles[2]->setIsOn(true);
        // The first toggle was turned on and then pushed off by the third; its count of 1 shows
        // that going off emits no OnClick.
        QCOMPARE(first.size(), 1);
        QCOMPARE(third.size(), 1);
        QCOMPARE((QList<bool>{t.toggles[0]->isOn(), t.toggles[1]->isOn(), t.toggles[2]->isOn()}),
                 (QList<bool>{false, false, true}));
        QCOMPARE(t.modifiers[0]->toggleBackground->color().toRgb(), kBrand); // off again
        // The one that is on cannot be switched off by itself.
        t.toggles[2]->setIsOn(false);
        QVERIFY(t.toggles[2]->isOn());
        QCOMPARE(t.modifiers[2]->toggleBackground->color(), QColor(Qt::white));
    }
};

QTEST_MAIN(tst_ToggleModifier)
#include "tst_togglemodifier.moc"
