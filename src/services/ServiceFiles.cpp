/*
 * Builds the save paths and web addresses of a work's documents from names the server sends. Each
 * path grows one part at a time through join, and an empty string stands for a refusal that passes
 * on through every further join, so callers need to test only the final result.
 */
#include "services/ServiceFiles.h"

#include "net/FileDownloader.h"
#include "net/FilePaths.h"
#include "services/ServiceData.h"

#include <QDir>

namespace ServiceFiles {

namespace {
// An empty folder means an earlier part was refused; without this test QDir would take it as the
// current directory.
QString join(const QString &folder, const QString &name)
{
    return folder.isEmpty() || !FileDownloader::IsPlainName(name) ? QString() : QDir(folder).filePath(name);
}
} // namespace

// For example "AB1234" is saved below "AB12".
QString EstimateFolder(const ChildLeadModel &lead)
{
    // An id of two characters or fewer leaves no parent name: refused like any odd name.
    return join(FilePaths::leadFolder, lead.workDetailsId.chopped(std::min<qsizetype>(2, lead.workDetailsId.size())));
}

QString EstimatePath(const ChildLeadModel &lead, const DownloadableSlip &slip)
{
    // The guid is tested bare because join sees it only with its suffix, where an empty one would
    // already read ".pdf".
    if (!FileDownloader::IsPlainName(lead.workDetailsId) || !FileDownloader::IsPlainName(slip.lqhLeadDetailGuid))
        return {};
    return join(join(EstimateFolder(lead), lead.workDetailsId), slip.lqhLeadDetailGuid + QStringLiteral(".pdf"));
}

QString PayslipFolder(const QString &workId)
{
    return join(FilePaths::leadFolder, workId);
}

QString PayslipPath(const QString &workId, const PaymentSlipUrl &slip)
{
    if (!FileDownloader::IsPlainName(slip.lqhLeadDetailGuid))
        return {};
    return join(PayslipFolder(workId), slip.lqhLeadDetailGuid + QStringLiteral("_payslip.pdf"));
}

QString AssetUrl(const QString &baseAssetURL, const QString &reportUrl)
{
    return baseAssetURL + QLatin1Char('/') + reportUrl;
}

QString InvalidNameMessage()
{
    return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Critical Server Error! The document has a name that can not be saved"));
}

QString NoFileMessage()
{
    return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Critical Server Error! No file found"));
}

} // namespace ServiceFiles
