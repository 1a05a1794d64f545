/*
 * Fills the loyalty page: each showing requests the loyalty data, and a good answer feeds the
 * banner downloads, the benefits accordion and, for a signed-in user, the profile labels and the
 * first page of past activities. Two counters keep late answers out: m_round marks the banner
 * downloads of one round, and m_pastSerial marks the past-activity requests that belong together.
 * Finished pictures go to the carousel one by one, and further activity pages are loaded on
 * demand. The last good answer stays in LoyaltyProgramData, which sharing the referral code
 * depends on.
 */
#include "loyalty/LoyaltyProgramController.h"
#include "platform/Logging.h"

#include "accounts/AuthenticationManager.h"
#include "app/MessageBoxController.h"
#include "app/TransformExtention.h"
#include "app/UIManager.h"
#include "loyalty/CarouselAdButton.h"
#include "loyalty/PastActivityRecord.h"
#include "net/EventDrivenHelper.h"
#include "net/FilePaths.h"
#include "net/Network.h"
#include "net/ReadData.h"
#include "services/AccordionController.h"
#include "services/AccordionGroup.h"
#include "services/PayslipUI.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

LoyaltyProgramController::LoyaltyProgramController(UIManager *hub, QObject *parent) : QObject(parent), m_hub(hub), m_clock(hub ? hub->clock() : platform::Clock::instance())
{
    pointsText = new ui::Label(QStringLiteral("pointsText"), this);
    userNameText = new ui::Label(QStringLiteral("userNameText"), this);
    userCategoryText = new ui::Label(QStringLiteral("userCategoryText"), this);
    referalCodeShowText = new ui::Label(QStringLiteral("referalCodeShowText"), this);
    personalPanel = new ui::Element(QStringLiteral("loyaltyPersonalPanel"), this, false);
    shareButton = new ui::Button(QStringLiteral("shareButton"), this);
    pastDetailsRoot = new ui::ItemList(QStringLiteral("pastDetailsRoot"), this);
    loyaltyLoad = new ui::ListLoad(QStringLiteral("loyaltyLoad"), this);
    loyaltyDifButtons = {personalPanel};
    adSegmentRegistered = new CarouselAdButton(m_clock, this);
    benefitsListAccordionGroup = new AccordionGroup(QStringLiteral("benefitsListAccordionGroup"), this);
    connect(shareButton, &ui::Button::clicked, this, &LoyaltyProgramController::ShareReferalCode);
}

LoyaltyProgramController::~LoyaltyProgramController()
{
    for (const Download &d : m_downloads) {
        m_clock->cancel(d.deadline);
        if (d.reply) {
            // abort() emits finished at once, which would run finishDownload and erase from
            // m_downloads while this loop walks it; cutting the connections first prevents that.
            disconnect(d.reply, nullptr, this, nullptr);
            d.reply->abort();
            d.reply->deleteLater();
        }
    }
}

QObject *LoyaltyProgramController::carouselObject() const { return adSegmentRegistered; }
ui::ItemList *LoyaltyProgramController::benefitEntries() const { return benefitsListAccordionGroup->container; }

// Averages only the downloads still under way, because finishDownload removes each one that ends:
// 0.9 and 0.1 give 0.5, then 0.1 once the first is done. With none left it is 1, which also avoids
// dividing by zero.
double LoyaltyProgramController::bannerProgress() const
{
    if (m_downloads.empty())
        return 1;
    double sum = 0;
    for (const Download &d : m_downloads)
        sum += d.progress;
    return sum / double(m_downloads.size());
}

void LoyaltyProgramController::OnPageShown()
{
    if (!m_hub)
        return;
    SetLoyaltyUniqueFeatures(!m_hub->isGuest());
    benefitsListAccordionGroup->OnShown();
    GetLoyaltyData();
}

void LoyaltyProgramController::GetLoyaltyData()
{
    if (!m_hub || !m_hub->authenticationManager)
        return;
    const AuthenticationManager *auth = m_hub->authenticationManager;
    // The number goes into the path as one segment; a guest has none.
    const QString phone = auth->userInfo ? auth->userInfo->phoneNumber : QString();
    m_hub->ShowLoadingPanel(true);
    // toPercentEncoding turns characters such as '+' and '/' into %2B and %2F, so the number
    // cannot split or change the path.
    auto *helper = new EventDrivenHelper<::LoyaltyProgramData>(
        auth->baseURL, auth->loyaltyDataExt + QString::fromUtf8(QUrl::toPercentEncoding(phone)), this);
    helper->OnGetRequestComplete += [this](const HttpResponse &response) { SetLoyaltyData(response); };
    helper->Get();
}

void LoyaltyProgramController::SetLoyaltyData(const HttpResponse &response)
{
    m_hub->ShowLoadingPanel(false);
    const auto answer = ReadData<::LoyaltyProgramData>(response);
    loyaltyLoad->report(answer.received());
    if (!answer.received()) {
        // The page keeps what it showed.
        qCDebug(lcLoyalty) << "Failed  " << response.ReasonPhrase << "outcome" << int(answer.outcome);
        return;
    }
    qCDebug(lcLoyalty) << "Success Loyalty Data Pull";
    LoyaltyProgramData = answer.data;
    DownloadAds(LoyaltyProgramData->promotionalBanners);

    // The rows and the group's own entries are both cleared before the benefits are added, so
    // repeated showings do not pile them up.
    TransformExtention::RemoveChildTransforms(benefitsListAccordionGroup->container);
    benefitsListAccordionGroup->RemoveAll();
    for (const Benefit &benefit : LoyaltyProgramData->benefits) {
        AccordionController *entry = benefitsListAccordionGroup->MakeEntry();
        entry->SetText(benefit.name, benefit.description);
        benefitsListAccordionGroup->AddAccordion(entry);
    }

    if (m_hub->isGuest())
        return;
    const User &user = LoyaltyProgramData->user;
    userNameText->setText(user.fullName);
    pointsText->setText(ui::compose("%1", {ui::integer(user.points)}));
    userCategoryText->setText(user.pointsCategory);
    referalCodeShowText->setText(user.referralCode);
    GetPastActivityRecords();
}

// Banners and benefits stay, as they are not part of the user record. With LoyaltyProgramData
// empty, ShareReferalCode does nothing until the next good answer.
void LoyaltyProgramController::ForgetAccount()
{
    LoyaltyProgramData.reset();
    for (ui::Label *label : {pointsText, userNameText, userCategoryText, referalCodeShowText})
        label->setText(QString());
    TransformExtention::RemoveChildTransforms(pastDetailsRoot);
}

void LoyaltyProgramController::SetLoyaltyUniqueFeatures(bool state)
{
    for (ui::Element *element : loyaltyDifButtons)
        element->setVisible(state);
}

void LoyaltyProgramController::DownloadAds(const std::vector<PromotionalBanner> &promotionalBanners)
{
    if (adsDownloaded)
        return;
    // Pictures live in memory only; an ads folder of an older version goes away.
    if (!FilePaths::Ads.isEmpty() && QDir(FilePaths::Ads).exists())
        QDir(FilePaths::Ads).removeRecursively();
    // Replies of an earlier round carry the old number and are dropped in finishDownload, so they
    // cannot add pictures to the list cleared here.
    ++m_round;
    _adsList.clear();
    // Counts down as requests start, not as they end, and gives each unit its Order: with three
    // banners that all have a picture, the first gets 3 and the last 1, so the carousel, sorting
    // ascending, begins with the last.
    downloadedAds = qint32(promotionalBanners.size());
    const QString base = m_hub->authenticationManager->baseAssetURL;
    for (const PromotionalBanner &banner : promotionalBanners)
        if (!banner.imageUrl.isEmpty())
            GetTexture(base + QLatin1Char('/') + banner.imageUrl);
}

void LoyaltyProgramController::GetTexture(const QString &url)
{
    AdUnit unit;
    unit.Order = downloadedAds;
    --downloadedAds;
    const int round = m_round;

    // A plain download of the picture: no request helper and no bearer header.
    QNetworkRequest request{QUrl(url)};
    // Two limits work together: the transfer timeout, in milliseconds, ends a request on which no
    // bytes move, while the deadline below ends one that is still trickling in after
    // BannerTimeoutSeconds in total.
    request.setTransferTimeout(int(BannerTimeoutSeconds * 1000));
    QNetworkReply *reply = Network::manager()->get(request);
    Download download;
    download.reply = reply;
    download.deadline = m_clock->after(BannerTimeoutSeconds, [reply = QPointer<QNetworkReply>(reply)] {
        if (reply)
            reply->abort();
    });
    m_downloads.push_back(download);
    emit bannerProgressChanged();

    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        // total is -1 when the length is unknown, so the bytes received are checked as well.
        // abort() leads to finishDownload, which removes this download from m_downloads, hence the
        // return before the loop.
        if (received > MaxBannerBytes || total > MaxBannerBytes) {
            qCWarning(lcLoyalty) << "a banner larger than" << MaxBannerBytes << "bytes; not downloaded";
            reply->abort();
            return;
        }
        for (Download &d : m_downloads)
            if (d.reply == reply)
                d.progress = total > 0 ? double(received) / double(total) : 0;
        emit bannerProgressChanged();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, unit, round] { finishDownload(reply, unit, round); });
}

// Success, error, timeout and oversize all arrive here through finished. The entry is removed and
// its deadline cancelled even for an old round, so that bannerProgress counts only downloads still
// running.
void LoyaltyProgramController::finishDownload(QNetworkReply *reply, AdUnit unit, int round)
{
    for (auto it = m_downloads.begin(); it != m_downloads.end(); ++it)
        if (it->reply == reply) {
            m_clock->cancel(it->deadline);
            m_downloads.erase(it);
            break;
        }
    emit bannerProgressChanged();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray bytes = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    // deleteLater() frees the reply only once control is back in the event loop, so reply->error()
    // can still be read below.
    reply->deleteLater();
    if (round != m_round)
        return;
    QImage picture;
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299)
        qCWarning(lcLoyalty) << "Failed to download ads";
    else if (!picture.loadFromData(bytes))
        // Not a picture (a captive portal's page, a truncated file): left out like a failed one.
        qCWarning(lcLoyalty) << "Failed to download ads: not a picture";
    if (!picture.isNull()) {
        unit.Texture = picture;
        _adsList.append(unit);
    }
    // Called after each download of the round, so banners appear as they arrive and one failure
    // does not hold back the rest. The carousel sorts the list again and returns to its first
    // unit; it ignores an empty list.
    adSegmentRegistered->AddTextures(_adsList);
    adsDownloaded = downloadedAds == 0;
}

void LoyaltyProgramController::GetPastActivityRecords()
{
    const AuthenticationManager *auth = m_hub->authenticationManager;
    // Raising the serial makes answers to older requests, first page or later, be ignored. An
    // ignored answer returns before clearing m_loadingMorePast, so the flag is cleared here;
    // otherwise further pages could stay blocked.
    const int serial = ++m_pastSerial;
    m_loadingMorePast = false;
    auto *helper = new EventDrivenHelper<std::vector<PastActivityRecordData>>(auth->baseURL, PastPageUri(1), this);
    helper->OnGetRequestComplete += [this, serial](const HttpResponse &response) {
        if (serial == m_pastSerial)
            SetPastActivityRecord(response);
    };
    helper->Get();
}

QString LoyaltyProgramController::PastPageUri(int page) const
{
    return m_hub->authenticationManager->pastActivityExt + QStringLiteral("?page=%1&pageSize=%2").arg(page).arg(kPastPerPage);
}

// Identifies a record by work id and creation time. Qt::ISODate has whole seconds, so two records
// with the same id created within one second share a key.
static QString pastKey(const PastActivityRecordData &record)
{
    return record.workDetailsId + QLatin1Char('@') + record.created.toString(Qt::ISODate);
}

void LoyaltyProgramController::AddPastActivity(const PastActivityRecordData &record)
{
    pastDetailsRoot
        ->instantiate<PastActivityRecord>([this](const std::vector<PaymentSlipUrl> &documents) { ShowDocuments(documents); })
        ->Initialize(record);
}

// Captures the current serial without raising it, so if the first page is requested again in the
// meantime, this answer is dropped. The guards allow one further page at a time.
void LoyaltyProgramController::LoadMorePastActivities()
{
    const AuthenticationManager *auth = m_hub ? m_hub->authenticationManager : nullptr;
    if (!auth || !morePastActivities() || m_loadingMorePast)
        return;
    m_loadingMorePast = true;
    const int serial = m_pastSerial;
    auto *helper = new EventDrivenHelper<std::vector<PastActivityRecordData>>(auth->baseURL, PastPageUri(m_pastPages + 1), this);
    helper->OnGetRequestComplete += [this, serial](const HttpResponse &response) {
        if (serial != m_pastSerial)
            return;
        m_loadingMorePast = false;
        const auto answer = ReadData<std::vector<PastActivityRecordData>>(response);
        if (!answer.received())
            return; // the button stays for another try
        // Counted only after a readable answer: if page 2 fails, the count stays at 1 and the next
        // try asks for page 2 again.
        ++m_pastPages;
        // The first activity again: the server ignores pages, and everything is shown already.
        if (!answer.data.empty() && pastKey(answer.data.front()) == m_firstPastKey) {
            setMorePastActivities(false);
            return;
        }
        // A full page suggests that more follow. When the total is an exact multiple of
        // kPastPerPage, the next page comes back empty and its 0 rows end the paging.
        setMorePastActivities(answer.data.size() == size_t(kPastPerPage));
        for (const PastActivityRecordData &record : answer.data)
            AddPastActivity(record);
    };
    helper->Get();
}

void LoyaltyProgramController::SetPastActivityRecord(const HttpResponse &response)
{
    const auto answer = ReadData<std::vector<PastActivityRecordData>>(response);
    if (!answer.received()) {
        qCDebug(lcLoyalty) << "Failed  " << response.ReasonPhrase << "outcome" << int(answer.outcome);
        return;
    }
    // An empty answer leaves the rows shown before.
    if (answer.data.empty())
        return;
    // Rows and paging state restart together: one page is shown, and the key of its first record
    // is what LoadMorePastActivities compares later pages with.
    TransformExtention::RemoveChildTransforms(pastDetailsRoot);
    m_pastPages = 1;
    m_firstPastKey = pastKey(answer.data.front());
    setMorePastActivities(answer.data.size() == size_t(kPastPerPage));
    for (const PastActivityRecordData &record : answer.data)
        AddPastActivity(record);
}

void LoyaltyProgramController::ShowDocuments(const std::vector<PaymentSlipUrl> &documents)
{
    if (m_hub && m_hub->payslipUi)
        m_hub->payslipUi->ShowPayslip(documents);
}

void LoyaltyProgramController::ShareReferalCode()
{
    if (!LoyaltyProgramData || !m_hub)
        return;
    // The invitation leaves the app, so it goes in the language the user reads now.
    const QString text = ui::Translation::instance().shown(ui::compose(
        QT_TRANSLATE_NOOP("Quellix", "Hi, I invite you to Enjoy tovira quellix. This is the quickest way to test tovira "
                                     "products and service requisition. Download the the app from Google Play Store or "
                                     "Apple App Store and Use the code -%1 to get bonus points."),
        {ui::plain(LoyaltyProgramData->user.referralCode)}));
    platform::SystemServices *system = m_hub->system();
    system->share(text, ui::translate(QT_TRANSLATE_NOOP("Quellix", "Download Tovira Quellix")));
    // Only a clipboard share is confirmed with a message, as copying shows the user nothing by
    // itself.
    if (system->shareIsClipboard())
        ShowSuccess(ui::compose(QT_TRANSLATE_NOOP("Quellix", "The invitation with your referral code <color=yellow>%1</color> has been copied to the clipboard."),
                                {ui::plain(LoyaltyProgramData->user.referralCode)}));
}
