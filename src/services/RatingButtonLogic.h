#pragma once
// A row of stars: a click on the n-th star rates n and colours stars one to n; OnRate follows
// each choice. RatingSubmissionButtonLogic enables the submit button once every row is rated.
#include "platform/ui/Widgets.h"

#include <QColor>
#include <QList>
#include <QObject>

// One star: a button with an image.
class RatingStar : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Button, button)
    QX_CONSTANT(ui::Image, image)

public:
    explicit RatingStar(QObject *parent = nullptr);
};

class RatingButtonLogic : public QObject
{
    Q_OBJECT
    QX_PROPERTY(int, Rating, setRating)
    // RatingStar items.
    QX_CONSTANT(ui::ItemList, StarPanel)

public:
    explicit RatingButtonLogic(const QString &name, QObject *parent = nullptr);

    // Makes the stars once, when the row is first started.
    void Start();
    void DrawStars();
    void SelectStar(RatingStar *star);
    // Recolours the stars from Rating (the argument is not used).
    void ChangeColorsUptoIndex(int index);
    RatingStar *star(int i) const { return StarPanel->itemAt<RatingStar>(i); }

    int NumberOfStars = 5;
    QColor DeselectColor = QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1);
    QColor SelectColor = QColor::fromRgbF(1, 1, 1, 1);

signals:
    void OnRate();

private:
    bool m_started = false;
};

class RatingSubmissionButtonLogic : public QObject
{
    Q_OBJECT

public:
    RatingSubmissionButtonLogic(QList<RatingButtonLogic *> ratings, ui::Button *submissionButton, QObject *parent = nullptr);

    // The submit button is pressable exactly when every row is rated.
    void CheckState();

    QList<RatingButtonLogic *> Ratings;
    ui::Button *SubmissionButton;
};
