// Server answers into every response handler of the app's controllers: the first byte picks the
// HTTP status, the rest is the body. Each handler must show a message or its quiet outcome, never
// crash, whatever the server sends.
#include "AppFixture.h"
#include "accounts/AuthenticationManager.h"
#include "accounts/LoginPageController.h"
#include "accounts/RegistrationPageController.h"
#include "app/UIManager.h"
#include "calculator/PaintCalculationManager.h"
#include "location/DealerLocatorController.h"
#include "location/LocationDataManager.h"
#include "net/HttpResponseExtention.h"
#include "services/ServiceRequisitionController.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdint>
#include <memory>

namespace {

// Never destroyed: the app's statics may be gone by the time exit handlers would run.
QGuiApplication *g_qt = nullptr;
AppFixture *g_app = nullptr;

AppConfig fuzzConfig()
{
    AppConfig::json root = AppFixture::offlineConfig().root();
    // Requests a handler starts fail at once on this thread: a scheme the network layer does not
    // speak starts no connection, so no network thread is still connecting when the process exits
    // (one crashed there while the leak check ran, and the two deadlocked).
    root["AuthenticationManager"]["baseURL"] = "nowhere://fuzz/api";
    root["AuthenticationManager"]["baseAssetURL"] = "nowhere://fuzz/files";
    return AppConfig::FromJson(root);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_qt = new QGuiApplication(*argc, *argv);
    g_app = new AppFixture(fuzzConfig());
    g_app->start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const int statuses[] = {200, 201, 204, 400, 401, 403, 404, 409, 410, 413, 429, 500, 503, 302};
    HttpResponse r;
    r.StatusCode = size ? statuses[data[0] % (sizeof statuses / sizeof statuses[0])] : 200;
    r.ReasonPhrase = QStringLiteral("Fuzz");
    if (size > 1)
        r.Content = QByteArray(reinterpret_cast<const char *>(data + 1), int(size - 1));
    App *app = g_app->app.get();

    app->authenticationManager->SetCampaignAvailibility(r);
    app->loginPageController->LoginResponse(r);
    app->registrationPageController->RegisterResponse(r);
    app->registrationPageController->OTPConfirmationForReg(r);
    app->locationDataManager->SetDivisionData(r);
    app->locationDataManager->SetDistrictData(r);
    app->locationDataManager->SetThanaData(r);
    app->locationDataManager->SetDivisionDistrictData(r);
    app->locationDataManager->SetDistrictThanaData(r);
    app->hub->DealerLocatorController->SetDealerData(r);
    app->serviceRequisitionController->SetServiceType(r);
    app->serviceRequisitionController->ServiceRequestResponse(r);
    app->paintCalculationManager->SetSurfaceCondition(r);
    app->paintCalculationManager->SetSurfaceType(r);
    app->paintCalculationManager->SetPackages(r);
    app->paintCalculationManager->SetBrands(r);
    app->paintCalculationManager->SetCalculatedBasicCost(r);
    app->paintCalculationManager->SetPaintCalcultorDetails(r);
    app->paintCalculationManager->SetDisclaimer(r);
    // Let whatever the handlers started (refused connections, queued calls) finish.
    QCoreApplication::processEvents();
    g_app->clock.advance(0.05);
    return 0;
}
