// Every request the controllers send, against every hostile answer: the loading panel comes
// down, the user reads a message (or the quiet outcome of that request), nothing good held
// before is replaced, no cache file is written and memory stays bounded.
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "TestData.h"
#include "accounts/AuthenticationManager.h"
#include "accounts/LoginPageController.h"
#include "accounts/RegistrationPageController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "calculator/PaintCalculationManager.h"
#include "location/DealerLocatorController.h"
#include "location/LocationDataManager.h"
#include "net/EventDrivenHelper.h"
#include "net/FilePaths.h"
#include "services/ServiceRequisitionController.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>
#include <functional>

using json = Records::json;
using Fault = ScriptedHttpServer::Fault;

namespace {

// ---- the faults --------------------------------------------------------------------------

enum class Kind { Refused, Close, Empty500, Html500, Html200, Truncated, WrongTypes, Nulls, NoData, Status401,
                  // A kind needs both a row in Faults and a case in the test's switch. Refused
                  // alone scripts nothing on the server: it points the app at an address where
                  // nobody answers.
                  Envelope404, HugeList, Stall, DropMidBody };

struct FaultCase
{
    const char *name;
    Kind kind;
};

// The position in this array is what the test rows carry as their fault number, and the name
// becomes the second half of the row's title.
const FaultCase Faults[] = {
    {"refused connection", Kind::Refused},
    {"closed without an answer", Kind::Close},
    {"500 empty", Kind::Empty500},
    {"500 HTML", Kind::Html500},
    {"200 HTML", Kind::Html200},
    {"200 truncated JSON", Kind::Truncated},
    {"200 wrong types", Kind::WrongTypes},
    {"200 null everywhere", Kind::Nulls},
    {"200 envelope without data", Kind::NoData},
    {"401", Kind::Status401},
    {"404 with envelope", Kind::Envelope404},
    {"20 MB list", Kind::HugeList},
    {"headers then a stall", Kind::Stall},
    {"drop mid-body", Kind::DropMidBody},
};

// Wraps the data in an otherwise faultless success envelope, so whatever goes wrong in such a row
// comes from the data alone.
QByteArray envelopeOf(const json &data)
{
    return QByteArray::fromStdString(
        json{{"status", "OK"}, {"statusCode", 200}, {"data", data}, {"message", "OK"}, {"errors", json::array()}}.dump());
}

// Every leaf of another type: strings become numbers, numbers and booleans strings, lists objects.
json wrongTypes(const json &j)
{
    if (j.is_string())
        return 5;
    if (j.is_number() || j.is_boolean())
        return "x";
    // A list turns into an object keyed by position: [{"value":1,"text":"Dhaka"}] becomes
    // {"0":{"value":"x","text":5}}. Lists and objects are walked to the bottom, so the nesting
    // stays while the leaf types change.
    if (j.is_array() || j.is_object()) {
        json o = json::object();
        int i = 0;
        for (const auto &[key, value] : j.items())
            o[j.is_array() ? std::to_string(i++) : key] = wrongTypes(value);
        return o;
    }
    return j;
}

// The same shape with every leaf null.
json nulls(const json &j)
{
    // The list keeps its length and the objects keep their keys, so a reader gets past the outer
    // shape and meets the nulls at the fields. A bare number such as the service estimate's 15000
    // becomes a null data value.
    if (j.is_array()) {
        json a = json::array();
        for (const auto &e : j)
            a.push_back(nulls(e));
        return a;
    }
    if (j.is_object()) {
        json o = json::object();
        for (const auto &[key, value] : j.items())
            o[key] = nulls(value);
        return o;
    }
    return nullptr;
}

// A memory figure of this process ("VmRSS", or "VmHWM": the peak since the last reset), in bytes.
qint64 memory(const QByteArray &key)
{
    // This is a Linux interface. Where it cannot be opened the function gives 0 for both figures,
    // and the growth computed from them is then 0 as well.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A line such as "VmRSS:   12345 kB" loses its key and colon, is trimmed, and its first word
    // 12345 is multiplied by 1024, as the kernel reports these figures in kilobytes.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLongLong() * 1024;
    return 0;
}

void resetPeakMemory()
{
    // Writing 5 here makes Linux set the peak figure back to the current resident size. Without it
    // VmHWM would still hold the highest point of earlier rows, as they all run in one process.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// ---- the operations ----------------------------------------------------------------------

struct World
{
    // A reference, so a World must not outlive the fixture of its row. The accessors look the
    // managers up afresh on each call.
    AppFixture &f;
    App *app() const { return f.app.get(); }
    AuthenticationManager *auth() const { return f.app->authenticationManager; }
    LocationDataManager *locations() const { return f.app->locationDataManager; }
    PaintCalculationManager *calc() const { return f.app->paintCalculationManager; }
    QString page() const
    {
        // With no page on show the name is empty, so comparisons with a page name simply fail
        // instead of following a null pointer.
        auto *p = f.app->pageManager->currentPage();
        return p ? p->objectName() : QString();
    }
};

// One request described as data, so that the test body can treat all of them alike. The functions
// run in a fixed order: setup, send, then accepted and damage once the request has settled.
struct Operation
{
    const char *name;
    const char *method;
    // Under the base "/api".
    QString path;
    // What a good answer's `data` holds.
    json goodData;
    // The request may end without a message (its quiet outcome).
    bool quietAllowed;
    // Runs before the fault is scripted, and requests it may start are waited out before send is
    // called.
    std::function<void(World &)> setup;
    std::function<void(World &)> send;
    // Empty while everything good held before is still there.
    std::function<QString(World &)> damage;
    // The request ended as accepted. Only a request that reads no data may be accepted, and
    // only by a whole answer with a success status (its body is not read).
    std::function<bool(World &)> accepted = {};
};

// The held values differ on purpose from those in the good answers, such as Dhaka and Khulna, so
// that a list replaced from an answer can be told from one left alone.
const QList<ValueData> GoodDivisions = {{7, "Good Division"}};
const std::vector<StringValueData> GoodList = {{"G1", "Good Choice"}};

// Turns a condition into the form damage returns: empty text when it holds, otherwise the
// description that ends up in the row's failure message.
QString unless(bool ok, const char *what) { return ok ? QString() : QString::fromLatin1(what); }

// Lists and maps held before the load, and the load.
Operation locationLoad(const char *name, const QString &path, json data, void (LocationDataManager::*load)())
{
    return {name, "GET", path, std::move(data), true,
            [](World &w) {
                // All three lists and both maps are filled whichever load is tested, so a load
                // that writes into a neighbour's list is noticed too.
                w.locations()->Division = GoodDivisions;
                w.locations()->Districts = GoodDivisions;
                w.locations()->Thanas = GoodDivisions;
                w.locations()->DivisionWithDistrict.insert("Good Division", {"Good District"});
                w.locations()->DistrictWithThana.insert("Good District", {"Good Thana"});
            },
            [load](World &w) { (w.locations()->*load)(); },
            [](World &w) {
                const auto *d = w.locations();
                // The sizes of the maps are compared as well as their entries. An answer that
                // merely inserted another division would leave "Good Division" intact and show up
                // as a size of 2.
                return unless(d->Division == GoodDivisions && d->Districts == GoodDivisions && d->Thanas == GoodDivisions
                                  && d->DivisionWithDistrict.value("Good Division") == QStringList{"Good District"}
                                  && d->DistrictWithThana.value("Good District") == QStringList{"Good Thana"}
                                  && d->DivisionWithDistrict.size() == 1 && d->DistrictWithThana.size() == 1,
                              "a held location list or map changed");
            }};
}

// The calculator's lists held and shown before.
void holdCalculatorLists(World &w)
{
    // Sets the stored lists and the dropdown options separately, since a bad answer could disturb
    // either one without the other. The brand dropdowns carry an "N/A" entry ahead of the stored
    // brands, so they hold one option more than the list.
    auto *c = w.calc();
    c->surfaceTypes = {{"ST1", "Interior"}};
    c->surfaceConditions = GoodList;
    c->packages = GoodList;
    c->brands = GoodList;
    c->surfaceTypeDropdown->replaceOptions({"Interior"});
    c->surfaceConditionDropdown->replaceOptions({"Good Choice"});
    c->packagesDropdown->replaceOptions({"Good Choice"});
    c->brandsDropdown->replaceOptions({"N/A", "Good Choice"});
    c->brandsCeilingDropdown->replaceOptions({"N/A", "Good Choice"});
    c->floorAreaInput->setText("1200");
    // Marker texts no estimate in these rows would produce: the products estimate's total is 250.5
    // and the service estimate's is 15000. A change to either text therefore means that a failed
    // answer was shown as a result.
    c->detailsTotalText->setText("999TK");
    c->costShowText->setText("kept");
}

QString calculatorDamage(World &w)
{
    auto *c = w.calc();
    // Besides the lists and marker texts, the cost panel must stay hidden and the details page
    // must not open, because showing an old or half-read result counts as damage too.
    return unless(c->surfaceConditions.size() == 1 && c->surfaceConditions[0].text == "Good Choice"
                      && c->packages.size() == 1 && c->packages[0].text == "Good Choice" && c->brands.size() == 1
                      && c->brands[0].text == "Good Choice" && c->surfaceTypes.size() == 1
                      && c->surfaceConditionDropdown->options() == QStringList{"Good Choice"}
                      && c->packagesDropdown->options() == QStringList{"Good Choice"}
                      && c->brandsDropdown->options() == (QStringList{"N/A", "Good Choice"})
                      && c->detailsTotalText->text() == "999TK" && c->costShowText->text() == "kept"
                      && !c->costShowPanel->visible() && w.page() != "PaintCalcDetails",
                  "a held calculator list or result changed");
}

Operation calculatorOp(const char *name, const QString &path, json data, bool quiet,
                       std::function<void(PaintCalculationManager *)> send)
{
    // The calculator requests share one setup and one damage check, so a failed brands request,
    // for example, is also held to leaving the packages and the shown cost alone.
    return {name, "GET", path, std::move(data), quiet, holdCalculatorLists,
            [send](World &w) { send(w.calc()); }, calculatorDamage};
}

void fillRegistration(World &w)
{
    // The division, district and thana are linked by name through the two maps, and the page's
    // dropdowns are filled from the same lists. The form thus describes one consistent address
    // before Register is called.
    auto *d = w.locations();
    d->Division = {{1, "Dhaka"}};
    d->Districts = {{26, "Dhaka"}};
    d->Thanas = {{101, "Dhanmondi"}};
    d->DivisionWithDistrict.insert("Dhaka", {"Dhaka"});
    d->DistrictWithThana.insert("Dhaka", {"Dhanmondi"});
    auto *r = w.app()->registrationPageController;
    r->SetDivisionData(d->Division);
    r->SetDistrictData(d->Districts);
    r->GetThanaData(d->Thanas);
    r->signUp_fullName->setText("Karim");
    r->signUp_phoneNumber->setText("01811111111");
    r->signUp_password->setText("pw");
    r->signUp_address->setText("Road 1");
    r->signUp_dobDay->setText("17");
    r->signUp_dobMonth->setText("5");
    r->signUp_dobYear->setText("1990");
}

// Builds the table anew on each call. The data function and the test both call it and share
// nothing but an index, so the order has to be the same every time: no entry may depend on a
// condition that changes between calls.
QList<Operation> operations()
{
    const json valueList = json::array({{{"value", 1}, {"text", "Dhaka"}}, {{"value", 2}, {"text", "Khulna"}}});
    const json stringList = json::array({{{"value", "SC1"}, {"text", "Smooth"}}});
    const json user = {{"id", "u-1"}, {"fullName", "Rahim"}, {"userName", "rahim"}, {"phoneNumber", "01711111111"},
                       {"token", "tok-new"}, {"isUnderAmbassadorCampaign", false}, {"isReferralCodeUsed", true}};
    QList<Operation> ops;
    // The stored token gives the sign-in an earlier session to end. The answer would bring
    // "tok-new", so an empty token afterwards shows that neither the old session nor a half-read
    // new one is held.
    ops << Operation{"login", "POST", "/account/login", user, false,
                     [](World &w) { w.auth()->StoreBearerToken("tok-good", false); },
                     [](World &w) {
                         auto *l = w.app()->loginPageController;
                         w.app()->pageManager->ShowPage("Login", true);
                         l->login_phoneNumber->setText("01711111111");
                         l->login_password->setText("pw");
                         l->SignIn();
                     },
                     [](World &w) {
                         // The login page ended the earlier session: a failed login brings no token back.
                         return unless(w.auth()->bearerToken().isEmpty() && !w.auth()->userInfo
                                           && w.page() == "Login",
                                       "the session changed");
                     }};
    // The path of this request is a field of the authentication manager, so setup fills it in. The
    // outcome asked for is that campaignAvailibility stays false, with or without a message.
    ops << Operation{"campaign check", "GET", "/campaign/current",
                     json{{"isCampaignActive", true}, {"campaignID", 4}, {"campaignName", "Spring"}}, true,
                     [](World &w) { w.auth()->checkAmbassadorCampaign = "/campaign/current"; },
                     [](World &w) { w.auth()->GetCampaignAvailibility(); },
                     [](World &w) { return unless(!w.auth()->campaignAvailibility, "a campaign is taken as running"); }};
    ops << Operation{"registration", "POST", "/account/register", json{{"fullName", "Karim"}}, false, fillRegistration,
                     [](World &w) { w.app()->registrationPageController->Register(); },
                     [](World &) { return QString(); }, [](World &w) { return w.page() == "LoginOTP"; }};
    ops << Operation{"registration OTP", "POST", "/account/register", json{{"fullName", "Karim"}}, false,
                     [](World &w) {
                         // The code is confirmed after a registration has been filled in, so the
                         // form and userRegInfo are set by hand here in place of a first request.
                         // The path is the same as the registration's, but acceptance leads to
                         // "Login" and not to "LoginOTP".
                         fillRegistration(w);
                         w.app()->registrationPageController->userRegInfo = UserRegistrationInfo{};
                         w.app()->registrationPageController->otpReg_field1->setText("1234");
                     },
                     [](World &w) { w.app()->registrationPageController->SubmitOTPForReg(); },
                     [](World &) { return QString(); }, [](World &w) { return w.page() == "Login"; }};
    // The member function passed last is what send calls. The first three answers are flat value
    // lists, while the last two nest districts or thanas, which takes the faults into the inner
    // lists as well.
    ops << locationLoad("divisions", "/location/divisions", valueList, &LocationDataManager::GetDivisionData)
        << locationLoad("districts", "/location/districts", valueList, &LocationDataManager::GetDistrictData)
        << locationLoad("thanas", "/location/thanas", valueList, &LocationDataManager::GetThanaData)
        << locationLoad("division districts", "/location/division-districts",
                        json::array({{{"id", 1}, {"name", "Dhaka"}, {"districts", json::array({{{"id", 2}, {"name", "Gazipur"}}})}}}),
                        &LocationDataManager::GetDivisionDistrictData)
        << locationLoad("district thanas", "/location/district-thanas",
                        json::array({{{"id", 2}, {"name", "Gazipur"}, {"thanas", json::array({{{"id", 3}, {"name", "Tongi"}}})}}}),
                        &LocationDataManager::GetDistrictThanaData);
    // A list answer without an envelope only goes to the debug log.
    ops << calculatorOp("surface conditions", "/calculator/surface-conditions", stringList, true,
                        [](PaintCalculationManager *c) { c->GetSurfaceConditions(); })
        << calculatorOp("surface types", "/calculator/surface-types", stringList, true,
                        [](PaintCalculationManager *c) { c->GetSurfaceType(); })
        << calculatorOp("packages", "/calculator/packages", stringList, true,
                        [](PaintCalculationManager *c) { c->GetPackages(); })
        << calculatorOp("brands", "/calculator/brands", stringList, true, [](PaintCalculationManager *c) { c->GetBrands(); })
        << calculatorOp("products-only estimate", "/calculator/products-only",
                        json{{"total", 250.5},
                             {"items", json::array({{{"product", "Silk"}, {"noOfPacks", 2}, {"totalCost", 800}}})}},
                        false,
                        [](PaintCalculationManager *c) {
                            // The calculator type decides which address is asked: 0 goes to the
                            // products-only path and 1, in the next operation, to the express
                            // painting path. A mismatch would leave the scripted answer unused.
                            c->calculatorTypeDropdown->setValue(0);
                            c->CalculateCost();
                        })
        << calculatorOp("service estimate", "/calculator/express-painting", 15000, false,
                        [](PaintCalculationManager *c) {
                            c->calculatorTypeDropdown->setValue(1);
                            // Hidden after the type has been chosen and before the request is
                            // sent, because the damage check reads a visible panel as a result on
                            // show.
                            c->costShowPanel->hide();
                            c->CalculateCost();
                        })
        << calculatorOp("disclaimer", "/app/disclaimer/product-only",
                        json::array({{{"disclaimerType", 1}, {"sequence", 1}, {"text", "A"}}}), false,
                        [](PaintCalculationManager *c) { c->ShowDisclaimer(); });
    ops << Operation{"service types", "GET", "/services/types", valueList, false,
                     [](World &w) {
                         auto *s = w.app()->serviceRequisitionController;
                         s->serviceTypes = {{1, "Good Service"}};
                         s->typeOfRequirement_dropdown->replaceOptions({"Good Service"});
                     },
                     [](World &w) { w.app()->serviceRequisitionController->GetServiceTypes(); },
                     [](World &w) {
                         // The loaded flag is checked with the lists: it must stay false after a
                         // failure, even though older service types are still held and shown.
                         auto *s = w.app()->serviceRequisitionController;
                         return unless(!s->ServiceTypesLoaded && s->serviceTypes == QList<ValueData>{{1, "Good Service"}}
                                           && s->typeOfRequirement_dropdown->options() == QStringList{"Good Service"},
                                       "the service types changed");
                     }};
    ops << Operation{"service request", "POST", "/services/requests", json{{"id", "r-1"}}, false,
                     [](World &w) {
                         // The lists go in first and the form is filled from them, districts
                         // before thanas, so that the request has a chosen address and service
                         // type and is actually sent.
                         auto *d = w.locations();
                         d->Districts = {{26, "Dhaka"}};
                         d->Thanas = {{101, "Dhanmondi"}};
                         d->DistrictWithThana.insert("Dhaka", {"Dhanmondi"});
                         auto *s = w.app()->serviceRequisitionController;
                         s->serviceTypes = {{1, "Good Service"}};
                         s->typeOfRequirement_dropdown->replaceOptions({"Good Service"});
                         s->SetDistrictData(d->Districts);
                         s->UpdateUI(d->DistrictWithThana);
                         s->sr_fullName->setText("Rahim");
                         s->sr_phoneNumber->setText("01711111111");
                         s->sr_details->setText("Two rooms");
                     },
                     [](World &w) { w.app()->serviceRequisitionController->RequestService(); },
                     [](World &) { return QString(); }, [](World &w) { return w.page() == "ExpressPainting"; }};
    // The 26 at the end of the path is the value setup gives "Dhaka", the one option in the
    // dropdown. Changing either without the other would send the request to a path that is not
    // scripted.
    ops << Operation{"dealer search", "GET", "/dealers/district/26",
                     json::array({{{"id", 1}, {"name", "Colour House"}, {"address", "Road"}, {"nearYouType", 2},
                                   {"latitude", 23.75}, {"longitude", 90.39}}}),
                     true,
                     [](World &w) {
                         w.locations()->Districts = {{26, "Dhaka"}};
                         w.app()->hub->DealerLocatorController->dlDistrictDropdown->replaceOptions({"Dhaka"});
                     },
                     [](World &w) { w.app()->hub->DealerLocatorController->SearchForDealers(); },
                     [](World &w) {
                         return unless(w.app()->hub->DealerLocatorController->dealerButtonParent->count() == 0,
                                       "outlet rows were listed");
                     }};
    return ops;
}

// The request helper's whole-request deadline (the built-in configuration's).
constexpr double DeadlineSeconds = 100;
// Reading an answer may cost about twice its size; an answer over the size limit is aborted.
#if defined(__SANITIZE_ADDRESS__)
#define QUELLIX_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// GCC announces the sanitizer with the macro tested first, Clang through __has_feature. The inner
// test has a line of its own so that a preprocessor without __has_feature need not evaluate it.
#define QUELLIX_ASAN 1
#endif
#endif
#ifdef QUELLIX_ASAN
// AddressSanitizer keeps freed blocks in quarantine and pads every allocation.
constexpr qint64 MemoryBound = 256 * 1024 * 1024;
#else
// The largest scripted answer is the 20 MB list. At about twice its size, reading it costs some 40
// MB, which leaves room under this bound for ordinary growth.
constexpr qint64 MemoryBound = 64 * 1024 * 1024;
#endif

// Requests still on their way anywhere in the app.
int pendingRequests(App *app)
{
    // Counts request helpers at any depth below the app object. A helper is taken as pending for
    // as long as it remains in that tree, so this also waits for finished helpers to be removed.
    return int(app->findChildren<EventDrivenHelperBase *>().size());
}

} // namespace

// Crosses the table of operations with the table of faults and puts each pair through one body
// with a new app. The server and the process's memory figures are shared by the rows, which is why
// the body clears the request log and resets the peak before it sends anything.
class tst_Faults : public QObject
{
    Q_OBJECT
    // One server for every row: each row scripts the one path its request goes to.
    ScriptedHttpServer server;

private slots:
    // Qt Test calls this to make the rows of the slot with the same name. The 19 operations and 14
    // faults give 266 rows, titled for example "login / 500 HTML", so a single pair can be run by
    // its title.
    void everyRequestAgainstEveryFault_data()
    {
        // Plain indexes travel through the columns. The operations hold functions, and the test
        // rebuilds them from the same table instead.
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("fault");
        const auto ops = operations();
        for (int o = 0; o < ops.size(); ++o)
            for (int k = 0; k < int(std::size(Faults)); ++k)
                QTest::newRow(qPrintable(QStringLiteral("%1 / %2").arg(ops[o].name, Faults[k].name))) << o << k;
    }

    void everyRequestAgainstEveryFault()
    {
        QFETCH(int, operation);
        QFETCH(int, fault);
        // Copied out, because the list returned by operations() is a temporary that is gone after
        // this statement.
        const Operation op = operations().at(operation);
        const Kind kind = Faults[fault].kind;

        // The stall loop below takes a non-empty log as proof that the request has arrived. An
        // entry left by an earlier row would set the clock running too early.
        server.clearRequests();
        AppConfig::json root = AppFixture::offlineConfig().root();
        root["AuthenticationManager"]["baseURL"] = server.baseUrl("/api").toStdString();
        AppFixture f(AppConfig::FromJson(root));
        QVERIFY(QDir(FilePaths::basePath).mkpath(QStringLiteral("Data")));
        f.start();
        World w{f};
        op.setup(w);
        // Waits out whatever the start and the setup have sent. From here on a pending request can
        // only be the one under test, and the fault cannot hit another by mistake.
        QTRY_COMPARE(pendingRequests(f.app.get()), 0);
        const QString path = "/api" + op.path;
        const QString method = QString::fromLatin1(op.method);
        switch (kind) {
        case Kind::Refused:
            // The address is changed on the running app after setup, so the start-up has had the
            // real server and the request under test is the first to meet the closed door.
            f.app->authenticationManager->baseURL = ScriptedHttpServer::unreachableBaseUrl("/api");
            break;
        case Kind::Close:
            server.on(method, path, Fault::Close);
            break;
        case Kind::Empty500:
            server.on(method, path, 500, {});
            break;
        case Kind::Html500:
            server.on(method, path, 500, ScriptedHttpServer::HtmlPage, "text/html");
            break;
        case Kind::Html200:
            server.on(method, path, 200, ScriptedHttpServer::HtmlPage, "text/html");
            break;
        case Kind::Truncated:
            server.on(method, path, 200, ScriptedHttpServer::TruncatedJson);
            break;
        case Kind::WrongTypes:
            server.on(method, path, 200, envelopeOf(wrongTypes(op.goodData)));
            break;
        case Kind::Nulls:
            server.on(method, path, 200, envelopeOf(nulls(op.goodData)));
            break;
        case Kind::NoData:
            // The data key is absent altogether here, which a reader may handle differently from a
            // key that is present and null, as in the 404 envelope below.
            server.on(method, path, 200, R"({"status":"OK","statusCode":200,"message":"OK","errors":[]})");
            break;
        case Kind::Status401:
            server.on(method, path, 401, {});
            break;
        case Kind::Envelope404:
            server.on(method, path, 404, R"({"status":"Error","statusCode":404,"data":null,"message":"Not found","errors":[]})");
            break;
        case Kind::HugeList:
            server.on(method, path, Fault::HugeList);
            break;
        case Kind::Stall:
            server.on(method, path, Fault::Stall);
            break;
        case Kind::DropMidBody:
            server.on(method, path, Fault::DropMidBody);
            break;
        }
        // Clears any message left by the start or the setup, so a box seen later was raised by the
        // request under test.
        f.app->messageBox->Hide();
        const QStringList filesBefore = QDir(FilePaths::OfflineData).entryList(QDir::Files);
        // The current size is read and the peak reset after setup and just before sending, so that
        // the difference taken at the end covers this request and not the building of the app.
        const qint64 before = memory("VmRSS");
        resetPeakMemory();

        op.send(w);
        // An operation whose input was turned down before sending would look settled at once and
        // might pass without having met the fault. This check makes such a setup fail.
        QVERIFY2(pendingRequests(f.app.get()) > 0, "no request was sent");
        // Waits for the answer. A stalled one ends at the whole-request deadline: once the
        // server holds the request, time runs on past it.
        QElapsedTimer waited;
        waited.start();
        // Both conditions are needed: the panel may be down while a request still runs, and a
        // finished request may have left the panel up.
        auto settled = [&] { return pendingRequests(f.app.get()) == 0 && !f.app->hub->loadingPanel->visible(); };
        // This limit is 15 seconds of real time, apart from the app's own clock that is moved by
        // hand below. Running out does not fail the row here; the checks after the loop then say
        // what was left hanging.
        while (!settled() && waited.elapsed() < 15000) {
            QTest::qWait(1);
            // Four passes of 25 seconds reach the 100-second deadline in app time while hardly any
            // real time goes by. Waiting for the server to log the request keeps the deadline from
            // passing before the answer has begun to stall.
            if (kind == Kind::Stall && !server.requests().isEmpty())
                f.clock.advance(DeadlineSeconds / 4);
        }

        // Findings are collected and reported together, so one failing row shows, say, both a
        // stuck panel and a changed list.
        QStringList problems;
        if (pendingRequests(f.app.get()) > 0)
            problems << "the request never ended";
        if (f.app->hub->loadingPanel->visible())
            problems << "the loading panel stays up";
        auto *box = f.app->messageBox;
        // These four arrive in full with status 200, so a request that ignores the body may
        // rightly take them as success. The HTML page also has status 200 but is left out:
        // accepting it is a problem.
        const bool wholeSuccess = kind == Kind::WrongTypes || kind == Kind::Nulls || kind == Kind::NoData
            || kind == Kind::Truncated;
        // The function is tested before it is called, because most operations leave it empty and
        // calling an empty std::function throws.
        if (op.accepted && op.accepted(w)) {
            if (!wholeSuccess)
                problems << "accepted";
        } else if (box->isShown()) {
            // A box holding nothing but spaces counts as empty too, as the user would have nothing
            // to read.
            if (box->messageText->text().trimmed().isEmpty())
                problems << "an empty message";
        } else if (!op.quietAllowed) {
            problems << "no message";
        }
        // Checked even when the request was accepted or a message was shown. The box's text is
        // added because it often tells which path the controller took.
        if (const QString damage = op.damage(w); !damage.isEmpty())
            problems << damage + (box->isShown() ? " (" + box->messageText->text() + ")" : QString());
        if (QDir(FilePaths::OfflineData).entryList(QDir::Files) != filesBefore)
            problems << "a cache file was written";
        // Peak minus starting size, so memory that was taken and given back during the request
        // counts as well. The shift by 20 turns bytes into megabytes: 73400320 is reported as 70.
        if (const qint64 grown = memory("VmHWM") - before; grown > MemoryBound)
            problems << QStringLiteral("memory grew by %1 MB").arg(grown >> 20);

        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    }
};

QTEST_MAIN(tst_Faults)
#include "tst_faults.moc"
