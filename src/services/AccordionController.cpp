/*
 * Drives a collapsible section made of a body panel, two labels and a pair of buttons of which one
 * shows at a time. Button clicks lead to the expand and collapse methods, which swap the buttons
 * and show or hide the body.
 */
#include "services/AccordionController.h"
#include "platform/Logging.h"

AccordionController::AccordionController(QObject *parent) : QObject(parent)
{
    Body = new ui::Panel(QStringLiteral("Body"), this, false);
    ExpandButton = new ui::Button(QStringLiteral("ExpandButton"), this);
    CollaspeButton = new ui::Button(QStringLiteral("CollaspeButton"), this);
    HeaderText = new ui::Label(QStringLiteral("HeaderText"), this);
    BodyText = new ui::Label(QStringLiteral("BodyText"), this);
    CollaspeButton->hide();
    connect(ExpandButton, &ui::Button::clicked, this, &AccordionController::Expand);
    connect(CollaspeButton, &ui::Button::clicked, this, &AccordionController::Collaspe);
    // Expansion is reported from the body's visibility, so showing or hiding the body directly
    // also notifies.
    connect(Body, &ui::Element::visibleChanged, this, &AccordionController::expandedChanged);
}

void AccordionController::SetText(const QString &headerText, const QString &bodyText)
{
    HeaderText->setText(headerText);
    BodyText->setText(bodyText);
}

void AccordionController::Expand()
{
    // Invoked before the buttons and body change.
    OnExpand.Invoke();
    ExpandButton->hide();
    CollaspeButton->show();
    qCDebug(lcServices) << "Body Height: " << Body->height();
    // Zero lets the view size the body to its content.
    Body->setHeight(0);
    Body->show();
}

void AccordionController::Collaspe()
{
    OnCollaspe.Invoke();
    ExpandButton->show();
    CollaspeButton->hide();
    Body->hide();
}

void AccordionController::Toggle()
{
    // Goes through click(), so a button that is not interactable blocks the toggle too.
    if (expanded())
        CollaspeButton->click();
    else
        ExpandButton->click();
}
