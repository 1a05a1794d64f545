// The banner carousel: order of the units, stepping with and without wrap-around, automatic
// stepping on the clock only while visible, and a manual step restarting the interval.
#include "loyalty/CarouselAdButton.h"
#include "platform/Clock.h"

#include <QtTest>

namespace {
AdUnit unit(int order, QRgb colour)
{
    AdUnit u;
    u.Order = order;
    u.Texture = QImage(4, 2, QImage::Format_RGB32);
    u.Texture.fill(colour);
    u.Name = QString::number(order);
    return u;
}
} // namespace

class tst_Carousel : public QObject
{
    Q_OBJECT

    platform::ManualClock clock;
    std::unique_ptr<CarouselAdButton> c;

    // The Order of the unit on show, read from the picture the image widget holds.
    int shown() const
    {
        const QRgb pixel = c->_carouselImage->picture().pixel(0, 0);
        for (const AdUnit &u : c->AdUnits)
            if (u.Texture.pixel(0, 0) == pixel)
                return u.Order;
        return -1;
    }

    void fill(bool wrap, bool autoSlide = false)
    {
        c->WrapEnd = wrap;
        c->AutoSlide = autoSlide;
        // Arriving in the order of the downloads: the server's first banner has the highest Order.
        c->AddTextures({unit(3, qRgb(30, 0, 0)), unit(2, qRgb(20, 0, 0)), unit(1, qRgb(10, 0, 0))});
    }

private slots:
    void init() { c = std::make_unique<CarouselAdButton>(&clock); }
    void cleanup() { c.reset(); }

    void ordersByOrderAndStartsAtTheFirst()
    {
        fill(false);
        QCOMPARE(shown(), 1);
        QList<int> orders;
        for (const AdUnit &u : c->AdUnits)
            orders << u.Order;
        QCOMPARE(orders, (QList<int>{1, 2, 3}));
        // A second delivery while the user looks at the second unit starts again at the first.
        c->Right();
        QCOMPARE(shown(), 2);
        c->AddTextures({unit(2, qRgb(20, 0, 0)), unit(1, qRgb(10, 0, 0))});
        QCOMPARE(shown(), 1);
        QCOMPARE(c->size(), 2);
        // An empty delivery changes nothing.
        c->AddTextures({});
        QCOMPARE(c->size(), 2);
    }

    void steps_data()
    {
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QList<int>>("seen");
        QTest::newRow("forward, no wrap: stays on the last") << false << "RRR" << QList<int>{2, 3, 3};
        QTest::newRow("forward, wrap: back to the first") << true << "RRR" << QList<int>{2, 3, 1};
        QTest::newRow("backward from the first, no wrap") << false << "L" << QList<int>{1};
        QTest::newRow("backward from the first, wrap: the last") << true << "LL" << QList<int>{3, 2};
        QTest::newRow("both ways") << true << "RLLR" << QList<int>{2, 1, 3, 1};
    }
    void steps()
    {
        QFETCH(bool, wrap);
        QFETCH(QString, moves);
        QFETCH(QList<int>, seen);
        fill(wrap);
        QList<int> got;
        for (QChar m : moves) {
            m == 'R' ? c->Right() : c->Left();
            got << shown();
        }
        QCOMPARE(got, seen);
    }

    void stepsByItselfOnlyWhileVisible()
    {
        fill(true, true);
        // Units arriving while hidden don't start the stepping; showing the carousel does.
        clock.advance(10);
        QCOMPARE(shown(), 1);
        c->OnShown();
        clock.advance(2.9);
        QCOMPARE(shown(), 1);
        clock.advance(0.2);
        QCOMPARE(shown(), 2);
        clock.advance(3);
        QCOMPARE(shown(), 3);
        // Hidden: no more steps; shown again: a fresh interval.
        c->OnHidden();
        clock.advance(30);
        QCOMPARE(shown(), 3);
        c->OnShown();
        c->OnShown(); // a second showing doesn't add a second routine
        clock.advance(3.05);
        QCOMPARE(shown(), 1);
        clock.advance(3);
        QCOMPARE(shown(), 2);
    }

    // The first visit: the strip is on screen before the banners have come.
    void unitsArrivingWhileVisibleStartTheStepping()
    {
        c->AutoSlide = true;
        c->WrapEnd = true;
        c->OnShown();
        QVERIFY(!c->isAutoSliding());
        c->AddTextures({unit(3, qRgb(30, 0, 0)), unit(2, qRgb(20, 0, 0)), unit(1, qRgb(10, 0, 0))});
        clock.advance(3.05);
        QCOMPARE(shown(), 2);
        // A later delivery goes back to the first unit and counts its interval from there.
        clock.advance(2);
        c->AddTextures({unit(2, qRgb(20, 0, 0)), unit(1, qRgb(10, 0, 0))});
        QCOMPARE(shown(), 1);
        clock.advance(2);
        QCOMPARE(shown(), 1);
        clock.advance(1.05);
        QCOMPARE(shown(), 2);
        clock.advance(3);
        QCOMPARE(shown(), 1);
    }

    void manualStepRestartsTheInterval()
    {
        fill(true, true);
        c->OnShown();
        clock.advance(2);
        c->Left(); // at 2 s: the next automatic step is due at 5 s, not at 3 s
        QCOMPARE(shown(), 3);
        clock.advance(2.5);
        QCOMPARE(shown(), 3);
        clock.advance(0.6);
        QCOMPARE(shown(), 1);
    }

    void backwardsAndFirstStepStartsTheStepping()
    {
        fill(true, true);
        c->LeftToRight = false;
        c->OnShown();
        c->StopAutoSlide();
        QVERIFY(!c->isAutoSliding());
        // A step before any automatic stepping has run moves the carousel and starts it.
        c->Right();
        QCOMPARE(shown(), 2);
        QVERIFY(c->isAutoSliding());
        clock.advance(3.05);
        QCOMPARE(shown(), 1);
        clock.advance(3);
        QCOMPARE(shown(), 3);
    }

    void autoSlideOffNeverSteps()
    {
        fill(true, false);
        c->OnShown();
        clock.advance(60);
        QCOMPARE(shown(), 1);
        QVERIFY(!c->isAutoSliding());
    }
};

QTEST_GUILESS_MAIN(tst_Carousel)
#include "tst_carousel.moc"
