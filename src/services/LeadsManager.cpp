/*
 * Fills the page of one opened work with its lead rows, colour shades and picture. The rows and
 * shades are built at once from the data handed in, while the picture comes later through an HTTP
 * request whose answer returns to SetJobPicture. The property workId ties the two halves together:
 * an answer is shown only if its work is still the current one.
 */
#include "services/LeadsManager.h"

#include "app/TransformExtention.h"
#include "accounts/AuthenticationManager.h"
#include "app/UIManager.h"
#include "net/EventDrivenHelper.h"
#include "platform/Logging.h"
#include "services/ChildLeadButton.h"

#include <QColor>
#include <QImage>
#include <QUrl>

JobShadeRow::JobShadeRow(const JobShade &shade, QObject *parent) : QObject(parent)
{
    swatch = new ui::Image(QStringLiteral("swatch"), this);
    text = new ui::Label(QStringLiteral("text"), this);
    const QColor colour = QColor::fromString(shade.hex);
    // Text that is no colour gives an invalid QColor; the swatch then turns transparent and the
    // row keeps its text.
    swatch->setColor(colour.isValid() ? colour : QColor(Qt::transparent));
    // The code stands alone when the name is missing or merely repeats it, so "CR2031" is not
    // shown twice.
    const QString name = shade.name.isEmpty() || shade.name == shade.code ? shade.code : shade.code + QLatin1Char(' ') + shade.name;
    text->setText(shade.surface.isEmpty() ? name : shade.surface + QStringLiteral(": ") + name);
}

LeadsManager::LeadsManager(UIManager *hub, QObject *parent) : QObject(parent), m_hub(hub)
{
    ChildLeadsPanel = new ui::ItemList(QStringLiteral("ChildLeadsPanel"), this);
    jobPicture = new ui::Image(QStringLiteral("jobPicture"), this);
    jobShades = new ui::ItemList(QStringLiteral("jobShades"), this);
}

void LeadsManager::ShowJob(const ServiceData &work)
{
    jobShades->clear();
    for (const JobShade &shade : work.shades.value_or(std::vector<JobShade>{}))
        jobShades->instantiate<JobShadeRow>(shade);
    // Cleared before the early returns below, so a work without a picture does not show the
    // previous one's.
    jobPicture->setPicture(QImage());
    const AuthenticationManager *auth = m_hub ? m_hub->authenticationManager : nullptr;
    if (work.pictureUrl.isEmpty() || !auth)
        return;
    // The server names a path of its own: the token goes to no other host.
    const QUrl base(auth->baseURL);
    const QUrl path(work.pictureUrl);
    if (!path.isRelative() || !path.host().isEmpty() || !work.pictureUrl.startsWith(QLatin1Char('/'))
        || work.pictureUrl.startsWith(QStringLiteral("//")) || work.pictureUrl.contains(QStringLiteral(".."))) {
        qCWarning(lcServices) << "a job picture outside the server is not fetched:" << work.pictureUrl;
        return;
    }
    // Only scheme and authority remain, so a base address ending in "/api" loses that part and the
    // picture's path counts from the server's root.
    const QString origin = base.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    auto *helper = new EventDrivenHelper<QByteArray>(origin, work.pictureUrl, this);
    // The id is captured now and compared on arrival, so workId must by then be set to this work's
    // or the picture is dropped.
    helper->OnGetRequestComplete += [this, id = work.workId](const HttpResponse &response) { SetJobPicture(id, response); };
    helper->Get();
}

void LeadsManager::SetJobPicture(const QString &id, const HttpResponse &response)
{
    // Another work opened meanwhile.
    if (id != workId())
        return;
    QImage image;
    if (!response.IsSuccessStatusCode() || !image.loadFromData(response.Content)) {
        qCWarning(lcServices) << "the job's picture could not be shown:" << response.StatusCode;
        return;
    }
    jobPicture->setPicture(image);
}

void LeadsManager::ForgetAccount()
{
    // With workId empty, a picture still on its way for a work with an id is ignored when it
    // arrives.
    setWorkId(QString());
    UpdateChildLeads({});
    jobShades->clear();
    jobPicture->setPicture(QImage());
}

void LeadsManager::UpdateChildLeads(const std::vector<ChildLeadModel> &leads)
{
    ChildLeads = leads;
    TransformExtention::RemoveChildTransforms(ChildLeadsPanel);
    for (const ChildLeadModel &lead : leads)
        ChildLeadsPanel->instantiate<ChildLeadButton>(m_hub)->Initialize(lead);
}
