/*
 * A star click passes through SelectStar, which stores the rating, recolours the row and emits
 * OnRate; a listener such as CheckState then reads the ratings of all its rows.
 */
#include "services/RatingButtonLogic.h"

RatingStar::RatingStar(QObject *parent) : QObject(parent)
{
    button = new ui::Button(QStringLiteral("StarButton"), this);
    image = new ui::Image(QStringLiteral("StarImage"), this);
}

RatingButtonLogic::RatingButtonLogic(const QString &name, QObject *parent) : QObject(parent)
{
    setObjectName(name);
    StarPanel = new ui::ItemList(QStringLiteral("StarPanel"), this);
}

void RatingButtonLogic::Start()
{
    // Without this guard a second call would append another five stars to the row.
    if (m_started)
        return;
    m_started = true;
    DrawStars();
}

void RatingButtonLogic::DrawStars()
{
    for (int i = 0; i < NumberOfStars; ++i) {
        auto *s = StarPanel->instantiate<RatingStar>();
        s->image->setColor(DeselectColor);
        connect(s->button, &ui::Button::clicked, this, [this, s] { SelectStar(s); });
    }
}

// The rating is the star's position plus one: the third star has index 2 and gives 3, which
// colours indexes 0 to 2. The rating is set before OnRate because listeners read it from the row.
void RatingButtonLogic::SelectStar(RatingStar *chosen)
{
    for (int i = 0; i < StarPanel->count(); ++i)
        if (star(i) == chosen)
            setRating(i + 1);
    ChangeColorsUptoIndex(Rating());
    emit OnRate();
}

void RatingButtonLogic::ChangeColorsUptoIndex(int)
{
    for (int i = 0; i < StarPanel->count(); ++i)
        star(i)->image->setColor(i < Rating() ? SelectColor : DeselectColor);
}

RatingSubmissionButtonLogic::RatingSubmissionButtonLogic(QList<RatingButtonLogic *> ratings,
                                                         ui::Button *submissionButton, QObject *parent)
    : QObject(parent), Ratings(std::move(ratings)), SubmissionButton(submissionButton)
{
}

// A rating of 0 means not yet chosen, so 5, 4 and 0 keep the button disabled.
void RatingSubmissionButtonLogic::CheckState()
{
    bool all = true;
    for (const RatingButtonLogic *row : Ratings)
        all = all && row->Rating() > 0;
    SubmissionButton->setInteractable(all);
}
