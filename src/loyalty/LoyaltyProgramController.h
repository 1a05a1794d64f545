#pragma once
// The loyalty page: the programme's benefits and banners for everyone; for a registered user
// also name, points, category, referral code and past activities. Rebuilt from the server at
// every showing; the banner pictures are downloaded once per run and fed to the carousel.
#include "loyalty/AdUnit.h"
#include "loyalty/LoyaltyProgramData.h"
#include "platform/Clock.h"
#include "platform/ui/Widgets.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <optional>
#include <vector>

class UIManager;
class AccordionGroup;
class CarouselAdButton;
class QNetworkReply;
struct HttpResponse;

class LoyaltyProgramController : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Label, pointsText)
    QX_CONSTANT(ui::Label, userNameText)
    QX_CONSTANT(ui::Label, userCategoryText)
    QX_CONSTANT(ui::Label, referalCodeShowText)
    // The personal panel: the one object shown only to registered users.
    QX_CONSTANT(ui::Element, personalPanel)
    QX_CONSTANT(ui::Button, shareButton)
    // Rows of PastActivityRecord.
    QX_CONSTANT(ui::ItemList, pastDetailsRoot)
    QX_CONSTANT(ui::ListLoad, loyaltyLoad)
    Q_PROPERTY(QObject *adSegmentRegistered READ carouselObject CONSTANT)
    Q_PROPERTY(ui::ItemList *benefits READ benefitEntries CONSTANT)
    // Banner downloads of this round: whether any is still running and how far they are (0..1).
    Q_PROPERTY(bool bannersLoading READ bannersLoading NOTIFY bannerProgressChanged)
    Q_PROPERTY(double bannerProgress READ bannerProgress NOTIFY bannerProgressChanged)
    // The last page of past activities was full: there may be more to ask for.
    QX_PROPERTY(bool, morePastActivities, setMorePastActivities)

public:
    explicit LoyaltyProgramController(UIManager *hub, QObject *parent = nullptr);
    ~LoyaltyProgramController() override;

    // Objects shown only to registered users.
    std::vector<ui::Element *> loyaltyDifButtons;
    CarouselAdButton *adSegmentRegistered = nullptr;
    AccordionGroup *benefitsListAccordionGroup = nullptr;

    QList<AdUnit> _adsList;
    qint32 downloadedAds = 0;
    std::optional<::LoyaltyProgramData> LoyaltyProgramData;
    bool adsDownloaded = false;

    // Each time the page is shown.
    Q_INVOKABLE void OnPageShown();
    // Another account began or the session ended: nothing of the last account stays.
    void ForgetAccount();
    Q_INVOKABLE void GetLoyaltyData();
    void SetLoyaltyData(const HttpResponse &response);
    void SetLoyaltyUniqueFeatures(bool state);
    void DownloadAds(const std::vector<PromotionalBanner> &promotionalBanners);
    void GetTexture(const QString &url);
    void GetPastActivityRecords();
    void SetPastActivityRecord(const HttpResponse &response);
    // "Show more" under the past activities: the next page. A server that answers the whole list
    // at once (more than a page, or the first page again) has no next page.
    Q_INVOKABLE void LoadMorePastActivities();
    static constexpr int kPastPerPage = 20;
    Q_INVOKABLE void ShareReferalCode();
    // A past activity's button: the list of its documents.
    void ShowDocuments(const std::vector<PaymentSlipUrl> &documents);

    QObject *carouselObject() const;
    ui::ItemList *benefitEntries() const;
    bool bannersLoading() const { return !m_downloads.empty(); }
    double bannerProgress() const;

    // Largest banner picture accepted, and how long one download may take.
    static constexpr qint64 MaxBannerBytes = 8 * 1024 * 1024;
    static constexpr double BannerTimeoutSeconds = 100;

signals:
    void bannerProgressChanged();

private:
    struct Download
    {
        QPointer<QNetworkReply> reply;
        double progress = 0;
        quint64 deadline = 0;
    };
    void finishDownload(QNetworkReply *reply, AdUnit unit, int round);

    UIManager *m_hub;
    platform::Clock *m_clock;
    std::vector<Download> m_downloads;
    // Downloads of an earlier round (a new loyalty answer) no longer feed the carousel.
    int m_round = 0;
    void AddPastActivity(const PastActivityRecordData &record);
    QString PastPageUri(int page) const;
    int m_pastSerial = 0;
    int m_pastPages = 0;
    bool m_loadingMorePast = false;
    QString m_firstPastKey; // the first activity shown, to tell a server that ignores pages
};
