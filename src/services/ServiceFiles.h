#pragma once
// Where the documents of a work are saved, below FilePaths::leadFolder ("Services"). Every part
// of these paths comes from the server, so each must be a plain name (FileDownloader::IsPlainName):
// anything else is refused with InvalidNameMessage and nothing is downloaded, so no file is ever
// written outside "Services".
#include <QString>

struct ChildLeadModel;
struct DownloadableSlip;
struct PaymentSlipUrl;

namespace ServiceFiles {

// Services/<workDetailsId without its last two characters>; empty when a part is not plain.
QString EstimateFolder(const ChildLeadModel &lead);
// EstimateFolder/<workDetailsId>/<guid>.pdf; empty when a part is not plain.
QString EstimatePath(const ChildLeadModel &lead, const DownloadableSlip &slip);
// Services/<workId>; empty when not plain.
QString PayslipFolder(const QString &workId);
// PayslipFolder/<guid>_payslip.pdf; empty when a part is not plain.
QString PayslipPath(const QString &workId, const PaymentSlipUrl &slip);

// baseAssetURL + "/" + reportUrl.
QString AssetUrl(const QString &baseAssetURL, const QString &reportUrl);

QString InvalidNameMessage();
QString NoFileMessage();

} // namespace ServiceFiles
