// Every list and record the app reads from a real tovira-server, with the keys it reads, and the life
// of a service request from NEW to CLOSED with its documents, points and rating.
#include "tst_server_common.h"

#include <QTest>

#include <cmath>
#include <cctype>
#include <memory>
#include <set>

// Runs a server process and checks the answers an app client gets from it: place, shade, dealer
// and choice lists, price estimates, and the work, shades, complaints and referrals of signed-in
// users. initTestCase starts the shared server, then Qt Test calls the slots in the order they are
// declared, a slot with a _data twin once per row. Tests take most paths from the app's own
// configuration through ext(), send them with an Api and read status, envelope and data from the
// Reply. Accounts and requests stay in the shared server between tests, so tests that register a
// user do so under a phone number of their own. Work changes stage through srv.advance, not
// through the Api.
class TestServerLists : public QObject {
    Q_OBJECT

private:
    // Shared by the test slots, so what one test stores is still there for the next. A new test
    // that counts rows needs a fresh phone number, or it will see the requests of another test.
    ServerProcess srv;
    // Null until the first row of its test creates it. It is kept here because a test function's
    // locals end with the row, and registering the same number again for the next row would not be
    // a fresh registration.
    std::unique_ptr<Api> placesApi; // one signed-in user for every row of serviceRequestPlaces
    // Filled at the end of the setup in listsThatGrowComeInPages, so a non-null pointer means that
    // the four works and four complaints are in place.
    std::unique_ptr<Api> pagedApi;  // a user with four completed works, for the paging rows

private slots:
    // Qt Test calls this slot before the others and runs none of them if it fails, so the tests
    // can take a running server for granted.
    void initTestCase() { QVERIFY2(srv.start(), qPrintable(srv.errorString())); }

    void everyConfiguredPathIsServed()
    {
        // Each endpoint of the app's table answers (a refusal is fine; "no such address" is not).
        Api api(srv);
        // Walks the configuration itself instead of a fixed list, so an endpoint added to it under
        // a key ending in "Ext" is tested without a change here.
        for (auto it = appConfig().begin(); it != appConfig().end(); ++it) {
            const std::string &field = it.key();
            // The length test has to come first: size() is unsigned, so for a two-letter key
            // size() - 3 would wrap round to a huge position and compare() would throw
            // out_of_range.
            if (!it.value().is_string() || (field.size() < 3 || field.compare(field.size() - 3, 3, "Ext") != 0))
                continue;
            // A copy, because some paths get a suffix below. The dealer path needs the id of an
            // existing district: an unknown one is answered with 404, which this test would take
            // for a missing endpoint.
            std::string path = it.value().get<std::string>();
            // What the app appends to some paths.
            if (field == "districtDealerURLExt")
                path += "1";
            else if (field == "forgetPasswordRequestExt")
                path += "/01700000000";
            else if (field == "referralCodeExt")
                path += "/someone/SOMECODE";
            Reply g = api.get(path);
            // An endpoint may serve one method only, so both are tried. The empty object is
            // enough, since a refusal such as 400 also proves that the path exists.
            Reply p = api.post(path, std::string("{}"));
            // Fails only if both methods give 404: GET 404 with POST 400 passes. The key is
            // printed because the loop would otherwise not tell which endpoint is missing.
            QVERIFY2(g.status != 404 || p.status != 404, field.c_str());
        }
        // These paths sit in an array under a key without the "Ext" ending, so the loop above
        // passes them by. They need no parameters and must answer 200, not merely exist.
        for (const auto &loader : appConfig()["FAQLoaders"])
            QCOMPARE(api.get(loader["EndPoint"].get<std::string>()).status, 200);
        QCOMPARE(api.get("/app/disclaimer/product-only").status, 200);
        QCOMPARE(api.get("/app/disclaimer/express-painting-service").status, 200);
    }

    void locationListsJoinByName()
    {
        Api api(srv);
        // Names from the flat lists, keyed by configuration field. The nested lists below are
        // looked up in here, which makes the first loop a precondition of the rest of the test.
        std::map<std::string, std::set<std::string>> flat;
        // The number of entries expected in each flat list. The nested lists must add up to the
        // same 64 districts and 495 thanas further down, so a change of the seeded places has to
        // be made in both spots.
        const std::pair<const char *, size_t> lists[] = {
            {"divisionURLExt", 8}, {"districtURLExt", 64}, {"thanaURLExt", 495}};
        for (const auto &[field, count] : lists) {
            Reply r = api.get(ext(field));
            QCOMPARE(r.status, 200);
            VERIFY_ENVELOPE(r);
            // Counts the array and not the set of names: thanas of different districts may share a
            // name, and the set would merge them into one.
            QCOMPARE(r.data().size(), count);
            for (const auto &v : r.data()) {
                QCOMPARE(missingKeys(v, {"value", "text"}), QString());
                QVERIFY(v["value"].is_number_integer());
                flat[field].insert(v["text"].get<std::string>());
            }
        }
        Reply divisions = api.get(ext("DivisionDistrictExt"));
        QCOMPARE(divisions.data().size(), size_t(8));
        size_t districtCount = 0;
        for (const auto &d : divisions.data()) {
            QCOMPARE(missingKeys(d, {"id", "name", "isActive", "districts"}), QString());
            // The lists are joined by name, so a different spelling or a stray space in one of
            // them gives a count of 0 and fails here.
            QVERIFY(flat["divisionURLExt"].count(d["name"].get<std::string>()));
            QVERIFY(!d["districts"].empty());
            for (const auto &ds : d["districts"]) {
                QCOMPARE(missingKeys(ds, {"id", "name", "divisionName", "divisionId", "isActive", "thanas"}), QString());
                QVERIFY(flat["districtURLExt"].count(ds["name"].get<std::string>()));
                // Checks the child's link against the parent it is nested in, so a district listed
                // under the wrong division fails even though its name is known.
                JCOMPARE(ds["divisionId"], d["id"]);
                ++districtCount;
            }
        }
        // Summed over the divisions. Looking up names alone would not notice a district left out,
        // nor one listed twice; the total shows either.
        QCOMPARE(districtCount, size_t(64));
        Reply districts = api.get(ext("DistrictThanaExt"));
        QCOMPARE(districts.data().size(), size_t(64));
        size_t thanaCount = 0;
        for (const auto &ds : districts.data()) {
            // Fails with the district's name, as a bare failure inside a loop over 64 districts
            // would not say which one has no thanas.
            QVERIFY2(!ds["thanas"].empty(), ds["name"].get<std::string>().c_str());
            for (const auto &t : ds["thanas"]) {
                QCOMPARE(missingKeys(t, {"id", "name", "districtName", "districtId", "isActive"}), QString());
                QVERIFY(flat["thanaURLExt"].count(t["name"].get<std::string>()));
                // Here the link to the parent is checked by name, where the districts above are
                // checked by id.
                JCOMPARE(t["districtName"], ds["name"]);
                ++thanaCount;
            }
        }
        // The total over the 64 districts must equal the length of the flat thana list, so no
        // thana is lost between the two views.
        QCOMPARE(thanaCount, size_t(495));
    }

    void shadeCatalogue()
    {
        Api api(srv);
        Reply r = api.get(ext("toviraColorCodesExt"));
        QCOMPARE(r.status, 200);
        VERIFY_ENVELOPE(r);
        // A range and not an exact count, so a few shades can be added or dropped without touching
        // this test, while an empty or cut-off catalogue still fails.
        QVERIFY(r.data().size() >= 1400 && r.data().size() <= 1600);
        std::set<std::string> codes, names;
        for (const auto &s : r.data()) {
            QCOMPARE(missingKeys(s, {"id", "shadeSequence", "shadeCode", "r", "g", "b", "isDeleted", "isActive", "name"}),
                     QString());
            // Every shade has a name of its own.
            const std::string name = s["name"].get<std::string>();
            // insert() returns false in second when the name is already in the set, so a single
            // pass finds both blank and repeated names and prints the first offender.
            QVERIFY2(!name.empty() && names.insert(name).second, name.c_str());
            // The shape check below tests the length first, as it reads code[0] and code[1]. For
            // "AB1234" the search for a non-digit starts at index 2, finds none and returns npos;
            // "AB12X4" would stop at index 4 and fail.
            const std::string code = s["shadeCode"].get<std::string>();
            // The family's two-letter tag and four digits.
            QVERIFY2(code.size() == 6 && std::isupper(code[0]) && std::isupper(code[1])
                         && code.find_first_not_of("0123456789", 2) == std::string::npos,
                     code.c_str());
            // Codes must be unique as well as names, by the same insert() test.
            QVERIFY2(codes.insert(code).second, code.c_str());
            for (const char *c : {"r", "g", "b"}) {
                // Has to precede the conversion: get<std::string>() on a JSON number throws, and
                // the failure would then not say what is wrong.
                QVERIFY2(s[c].is_string(), "colour components travel as text");
                // stoi throws on text that does not start with a number, so a blank component ends
                // the test as well as one outside 0 to 255.
                const int v = std::stoi(s[c].get<std::string>());
                QVERIFY(v >= 0 && v <= 255);
            }
        }
    }

    // A database seeded before shades had names gets them when the server starts on it.
    void namesForADatabaseMadeBeforeNames()
    {
        // A server of its own, because the test stops it and blanks names in its database, which
        // would disturb the tests that use srv.
        ServerProcess older;
        QVERIFY2(older.start(), qPrintable(older.errorString()));
        // The first start is there to create and seed the database. The server is stopped before
        // the rows are changed, since the names are expected to be filled in by the next start.
        older.stop();
        dbRows(older, "UPDATE shades SET name = '' WHERE id <= 40");
        // Makes sure that the update really blanked forty rows. Without this, the zero after the
        // restart would also be reached if the update had matched nothing.
        QCOMPARE(dbInt(older, "SELECT COUNT(*) FROM shades WHERE name = ''"), 40);
        // The second start must work on the very file that was changed; on a freshly seeded
        // database the test would pass without proving anything.
        older.useDatabase(older.dbPath());
        QVERIFY2(older.start(), qPrintable(older.errorString()));
        QCOMPARE(dbInt(older, "SELECT COUNT(*) FROM shades WHERE name = ''"), 0);
        // The names given at startup must not clash with each other or with those of the untouched
        // shades. COUNT(DISTINCT name) leaves out NULL, so a name left as NULL makes the two
        // counts differ too.
        QCOMPARE(dbInt(older, "SELECT COUNT(DISTINCT name) FROM shades"), dbInt(older, "SELECT COUNT(*) FROM shades"));
        Api api(older);
        // Kept in a variable so that the reply outlives the loop. In a range-for over a
        // temporary's data(), the temporary may be gone before the first pass.
        const Reply catalogue = api.get(ext("toviraColorCodesExt"));
        for (const auto &shade : catalogue.data())
            QVERIFY(!shade["name"].get<std::string>().empty());
    }

    void dealersOfADistrict()
    {
        Api api(srv);
        // Dhaka district (47) lies around 23.7 N, 90.4 E.
        Reply r = api.get(ext("districtDealerURLExt") + "47");
        QCOMPARE(r.status, 200);
        VERIFY_ENVELOPE(r);
        QVERIFY(r.data().size() >= 4);
        // One flag per kind of outlet. The conditional in the loop picks which of the two
        // variables is assigned: type 2 sets dealer, and any other value sets zone. Both must have
        // been seen by the end.
        bool dealer = false, zone = false;
        for (const auto &d : r.data()) {
            QCOMPARE(missingKeys(d, {"id", "name", "address", "isActive", "nearYouType", "divisionName", "divisionId",
                                     "districtName", "districtId", "latitude", "longitude"}),
                     QString());
            (d["nearYouType"] == 2 ? dealer : zone) = true;
            QVERIFY(std::abs(d["latitude"].get<double>() - 23.71) < 0.1);
            QVERIFY(std::abs(d["longitude"].get<double>() - 90.41) < 0.1);
            JCOMPARE(d["districtName"], "Dhaka");
        }
        QVERIFY(dealer && zone);
        // Every district has outlets.
        for (int id : {1, 20, 64})
            QVERIFY(!api.get(ext("districtDealerURLExt") + std::to_string(id)).data().empty());
        // An id that no district has is an error with a message, not an empty list, so the app can
        // tell a wrong id from a district without outlets.
        Reply unknown = api.get(ext("districtDealerURLExt") + "999");
        QCOMPARE(unknown.status, 404);
        VERIFY_ENVELOPE(unknown);
        QCOMPARE(unknown.firstError(), "There is no district with this id");
        // Text in place of the id gives the same status as an unknown number, not a 400.
        QCOMPARE(api.get(ext("districtDealerURLExt") + "abc").status, 404);
    }

    void choiceLists_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("keys");
        // Whether "value" must be a JSON integer. The service and complaint types use numbers; the
        // calculator's lists must not. It has no effect on rows whose first key is not "value".
        QTest::addColumn<bool>("numericValue");
        const QStringList value{"value", "text"};
        // Paths are resolved here, when the rows are built, so the test function receives a
        // complete path and needs no knowledge of configuration fields.
        QTest::newRow("service types") << QString::fromStdString(ext("serviceTypeExt")) << value << true;
        QTest::newRow("complaint types") << QString::fromStdString(ext("complaintTypeExt")) << value << true;
        QTest::newRow("surface types") << QString::fromStdString(ext("PCSurfaceTypeExt")) << value << false;
        QTest::newRow("surface conditions") << QString::fromStdString(ext("PCSurfaceConditionExt")) << value << false;
        QTest::newRow("packages") << QString::fromStdString(ext("PCPackageExt")) << value << false;
        // The surface is asked for as one word, without the slash that would otherwise have to be
        // escaped in the query.
        QTest::newRow("brands of a surface with a slash")
            << QString::fromStdString(ext("PCBrandExt") + "?surfaceType=WoodMetal") << value << false;
        QTest::newRow("interior brands") << QString::fromStdString(ext("PCBrandExt") + "?surfaceType=Interior") << value
                                         << false;
        // These rows and the FAQ rows below have no "value" key, so their last column is a filler
        // that choiceLists does not look at.
        const QStringList disclaimer{"disclaimerType", "sequence", "text"};
        QTest::newRow("disclaimers products") << "/app/disclaimer/product-only" << disclaimer << false;
        QTest::newRow("disclaimers service") << "/app/disclaimer/express-painting-service" << disclaimer << false;
        // One row for each loader in the configuration, named after its endpoint so that a failure
        // points to the path.
        for (const auto &loader : appConfig()["FAQLoaders"])
            QTest::newRow(loader["EndPoint"].get<std::string>().c_str())
                << QString::fromStdString(loader["EndPoint"].get<std::string>())
                << QStringList{"id", "questionTitle", "questionAnswer", "sequence"} << false;
    }

    void choiceLists()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, keys);
        QFETCH(bool, numericValue);
        Api api(srv);
        Reply r = api.get(path.toStdString());
        QCOMPARE(r.status, 200);
        VERIFY_ENVELOPE(r);
        // is_array() is tested as well because size() of a JSON object counts its members, and an
        // object with three keys would pass the length test.
        QVERIFY(r.data().is_array() && r.data().size() >= 3);
        for (const auto &item : r.data()) {
            for (const QString &k : keys)
                QVERIFY2(item.contains(k.toStdString()), qPrintable(k));
            // keys.first() tells the two sorts of row apart. Comparing the two booleans checks
            // both directions: a number where text is due fails just like text where a number is
            // due.
            if (keys.first() == "value")
                QCOMPARE(item["value"].is_number_integer(), numericValue);
        }
    }

    void hotlineAndCampaign()
    {
        Api api(srv);
        Reply h = api.get(ext("hotlineNumberExt"));
        QCOMPARE(h.status, 200);
        QCOMPARE(missingKeys(h.data(), {"id", "freeCallNumber"}), QString());
        // The number comes from two places, the app's configuration and the server's answer. This
        // ties them together, so they have to be changed at the same time.
        JCOMPARE(h.data()["freeCallNumber"], appConfig()["hotlineNumber"]);
        Reply c = api.get(ext("checkAmbassadorCampaign"), {{"X-Tovira-Client", "quellix"}});
        QCOMPARE(c.status, 200);
        QCOMPARE(missingKeys(c.data(), {"isCampaignActive", "campaignID", "campaignName"}), QString());
        JCOMPARE(c.data()["isCampaignActive"], true);
    }

    void calculatorEstimates()
    {
        Api api(srv);
        // Interior surface with a ceiling brand. roofArea and noOfFloors are 0 here, which the
        // server accepts as long as floorArea is given.
        const std::string q = "?surfaceTypeCode=ST1&surfaceConditionCode=SC1&ceillingBrandCode=B1&floorArea=1200"
                              "&roofArea=0&noOfFloors=0";
        Reply products = api.get(ext("PCMaterialDisExt") + q);
        QCOMPARE(products.status, 200);
        VERIFY_ENVELOPE(products);
        QCOMPARE(missingKeys(products.data(), {"total", "items"}), QString());
        // Adds up the lines so that the total can be checked against them, and not just for being
        // present.
        double sum = 0;
        bool ceiling = false;
        for (const auto &i : products.data()["items"]) {
            QCOMPARE(missingKeys(i, {"product", "productCode", "groupCode", "netPrice", "noOfPacks", "totalCost"}),
                     QString());
            QVERIFY(i["noOfPacks"].get<int>() > 0);
            // QCOMPARE on two doubles allows a tiny relative difference, so rounding in the
            // product or in the JSON text does not fail the test. Three packs at 250.5 must give
            // 751.5.
            QCOMPARE(i["totalCost"].get<double>(), i["noOfPacks"].get<int>() * i["netPrice"].get<double>());
            sum += i["totalCost"].get<double>();
            // Remembers whether the chosen ceiling brand produced a line of its own. If B1 were
            // ignored, the sums would still agree and only this flag would show it.
            ceiling = ceiling || i["productCode"] == "IN-RSL";
        }
        QVERIFY2(ceiling, "the ceiling brand is priced");
        QCOMPARE(products.data()["total"].get<double>(), sum);

        // The service packages cost less the less they include.
        double last = 1e18;
        // The order of the codes matters: each price must be below the one before it. The starting
        // value of 1e18 lets P1 pass, then P2 must be cheaper than P1 and P3 cheaper than P2.
        for (const char *pkg : {"P1", "P2", "P3"}) {
            Reply r = api.get(ext("PCExpressPaintingExt") + "?packageCode=" + pkg +
                              "&surfaceTypeCode=ST1&surfaceConditionCode=SC1&ceillingBrandCode=B1&roofArea=0"
                              "&noOfFloors=0&floorArea=1200");
            QCOMPARE(r.status, 200);
            // This endpoint answers with a bare number as its data, unlike the product estimate,
            // which is an object with total and items.
            QVERIFY(r.data().is_number());
            QVERIFY(r.data().get<double>() > 0 && r.data().get<double>() < last);
            last = r.data().get<double>();
        }
        // Exterior walls follow the roof area and floors; the brand must suit the surface.
        Reply exterior = api.get(ext("PCMaterialDisExt") +
                                 "?surfaceTypeCode=ST2&surfaceConditionCode=SC2&brandCode=B5&floorArea=0&roofArea=900"
                                 "&noOfFloors=2");
        QCOMPARE(exterior.status, 200);
        QVERIFY(exterior.data()["total"].get<double>() > 0);
        // B1 is accepted above as the ceiling brand of an interior, but not as the brand of
        // surface ST2. The rest of the query is the same as in the accepted one, so the brand
        // alone causes the refusal.
        Reply wrongBrand = api.get(ext("PCMaterialDisExt") +
                                   "?surfaceTypeCode=ST2&surfaceConditionCode=SC2&brandCode=B1&floorArea=0&roofArea=900"
                                   "&noOfFloors=2");
        QCOMPARE(wrongBrand.status, 400);
        QCOMPARE(wrongBrand.firstProperty(), "brandCode");
        // With every measure 0 there is nothing to price. For this interior surface the error
        // names floorArea, the field the user has to fill in.
        Reply noArea = api.get(ext("PCMaterialDisExt") +
                               "?surfaceTypeCode=ST1&surfaceConditionCode=SC1&floorArea=0&roofArea=0&noOfFloors=0");
        QCOMPARE(noArea.status, 400);
        VERIFY_ENVELOPE(noArea);
        QCOMPARE(noArea.firstProperty(), "floorArea");
        // Areas are whole numbers. The measures left out of this query are not the reason for the
        // 400, because surfaceEstimates gets 200 for an interior with floorArea alone.
        QCOMPARE(api.get(ext("PCMaterialDisExt") + "?surfaceTypeCode=ST1&surfaceConditionCode=SC1&floorArea=12.5").status,
                 400);
        // An unknown surface is a 404, not an empty list of brands.
        QCOMPARE(api.get(ext("PCBrandExt") + "?surfaceType=Roof").status, 404);
    }

    // One painted surface priced on its own area: a wall, a ceiling (the ceiling paint), an outer
    // wall and a door, each against the room or house measure the same number would mean.
    void surfaceEstimates_data()
    {
        // Sent as it stands, and again in two altered forms, so the test function relies on the
        // spelling of paintedArea= and paintedSurface= in these rows.
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("whole"); // the same figure as a room or house measure
        QTest::addColumn<QString>("product"); // the top coat priced
        // Both columns use the same 215: in the first as the area of one wall, in the second as
        // the floor area of a room, whose walls add up to more.
        QTest::newRow("interior wall") << "surfaceTypeCode=ST1&surfaceConditionCode=SC2&floorArea=215&paintedArea=215&paintedSurface=wall"
                                       << "surfaceTypeCode=ST1&surfaceConditionCode=SC2&floorArea=215" << "";
        // Differs from the wall row only in paintedSurface, so the ceiling paint in the result can
        // come from nothing else.
        QTest::newRow("ceiling") << "surfaceTypeCode=ST1&surfaceConditionCode=SC2&floorArea=215&paintedArea=215&paintedSurface=ceiling"
                                 << "surfaceTypeCode=ST1&surfaceConditionCode=SC2&floorArea=215" << "IN-CEW";
        // Names no paintedSurface, which shows that paintedArea alone is enough for an outer wall.
        QTest::newRow("outer wall") << "surfaceTypeCode=ST2&surfaceConditionCode=SC1&roofArea=300&noOfFloors=1&paintedArea=300"
                                    << "surfaceTypeCode=ST2&surfaceConditionCode=SC1&roofArea=300&noOfFloors=1" << "";
    }

    void surfaceEstimates()
    {
        QFETCH(QString, query);
        QFETCH(QString, whole);
        QFETCH(QString, product);
        Api api(srv);
        Reply one = api.get(ext("PCMaterialDisExt") + "?" + query.toStdString());
        Reply all = api.get(ext("PCMaterialDisExt") + "?" + whole.toStdString());
        QCOMPARE(one.status, 200);
        QCOMPARE(all.status, 200);
        const double surface = one.data()["total"].get<double>(), room = all.data()["total"].get<double>();
        // The comparison is strict. If paintedArea were ignored, both queries would give the same
        // total and the test would fail; the message prints the two figures.
        QVERIFY2(surface > 0 && surface < room, qPrintable(QString("%1 against %2").arg(surface).arg(room)));
        std::set<std::string> codes;
        // Gathered so that the next check can work both ways: the ceiling row must contain IN-CEW,
        // and the rows with an empty product must not.
        for (const auto &i : one.data()["items"])
            codes.insert(i["productCode"].get<std::string>());
        QCOMPARE(codes.count("IN-CEW") == 1, product == "IN-CEW");
        // A larger surface never costs less.
        Reply larger = api.get(ext("PCMaterialDisExt") + "?" + QString(query).replace("paintedArea=", "paintedArea=2").toStdString());
        // The query was changed by putting a 2 in front of the area: 215 becomes 2215 and 300
        // becomes 2300. The other measures stay as they were, so the higher total comes from
        // paintedArea.
        QCOMPARE(larger.status, 200);
        QVERIFY(larger.data()["total"].get<double>() > surface);

        // Renames an existing paintedSurface to x before adding the bad one, so the parameter is
        // not sent twice. In the outer wall row there is nothing to rename, and the bad value is
        // simply added.
        Reply wrong = api.get(ext("PCMaterialDisExt") + "?" + QString(query).replace("paintedSurface=", "x=").toStdString() +
                              "&paintedSurface=roof");
        QCOMPARE(wrong.status, 400);
        QCOMPARE(wrong.firstProperty(), "paintedSurface");
    }

    void loyaltyForGuestsAndBannersOnTheFileServer()
    {
        Api api(srv);
        // No phone number follows the path, which makes this the guest's request. The signed-in
        // tests append the number to the same path.
        Reply r = api.get(ext("loyaltyDataExt"));
        QCOMPARE(r.status, 200);
        VERIFY_ENVELOPE(r);
        QCOMPARE(missingKeys(r.data(), {"user", "promotionalBanners", "benefits", "termsConditions"}), QString());
        // The key must be there with a null value; missingKeys above has already made sure that it
        // is not left out.
        QVERIFY(r.data()["user"].is_null());
        QCOMPARE(r.data()["promotionalBanners"].size(), size_t(3));
        for (const auto &b : r.data()["promotionalBanners"]) {
            QCOMPARE(missingKeys(b, {"id", "name", "description", "sequence", "imageUrl", "isActive", "isDeleted"}),
                     QString());
            // Fetched through file(), as the images come from the file server and not from the API
            // paths.
            Reply img = api.file(b["imageUrl"].get<std::string>());
            QCOMPARE(img.status, 200);
            // Compares the eight signature bytes of a PNG, so an error page sent with status 200
            // fails. A shorter body compares as different and fails as well.
            QVERIFY(img.raw.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0);
        }
        for (const auto &b : r.data()["benefits"])
            QCOMPARE(missingKeys(b, {"id", "name", "description", "isActive", "categoryName", "sequence"}), QString());
        QCOMPARE(missingKeys(r.data()["termsConditions"], {"name", "value"}), QString());
        // Nothing outside the asset folder is served.
        QCOMPARE(api.file("../tovira.db").status, 404);
    }

    void serviceRequestFromNewToClosed()
    {
        Api api(srv);
        QString why;
        // A new account starts without points, which the first refusal and the later balance
        // checks depend on.
        QVERIFY2(registerUser(api, srv, "01911000001", &why), qPrintable(why));
        json me = login(api, "01911000001", "secret12");
        QVERIFY(me.is_object());

        // Valid but for redeemedPoints: it asks for 50 points from a balance of 0. The same object
        // is corrected below and used again at the end of the test.
        json request{{"typeOfRequirementId", 1}, {"districtId", 47}, {"thanaId", 365}, {"addressLine1", "Road 3"},
                     {"customerName", "Rafiq Ahmed"}, {"customerPhoneNo", "01911000001"},
                     {"requirementDetail", "Two rooms"}, {"IsCampaignLead", false}, {"isPointRedemptionEnabled", true},
                     {"redeemedPoints", 50}};
        Reply poor = api.post(ext("requestServiceExt"), request);
        QCOMPARE(poor.status, 400);
        QCOMPARE(poor.firstError(), "You have only 0 points to redeem");
        // From here on the request is valid. The broken variants are copies with a single fault,
        // so the property named in the error can be traced to that fault.
        request["redeemedPoints"] = 0;
        json invalid = request;
        // Ten digits, one fewer than in the registered number.
        invalid["customerPhoneNo"] = "0191100000";
        QCOMPARE(api.post(ext("requestServiceExt"), invalid).firstProperty(), "customerPhoneNo");
        invalid = request;
        invalid["requirementDetail"] = "";
        QCOMPARE(api.post(ext("requestServiceExt"), invalid).firstProperty(), "requirementDetail");

        Reply created = api.post(ext("requestServiceExt"), request);
        QCOMPARE(created.status, 201);
        VERIFY_ENVELOPE(created);
        // The id by which the rating and srv.advance refer to this request later on.
        const std::string workId = created.data()["workId"].get<std::string>();

        Reply list = api.get(ext("requestServiceExt"));
        QCOMPARE(list.status, 200);
        // Exactly one entry also proves that the three refused posts above stored nothing.
        QCOMPARE(list.data().size(), size_t(1));
        // A reference into list, valid as long as list lives. The keys are checked before they are
        // read, because operator[] on a const JSON object has no defined result for a missing key.
        const json &work = list.data()[0];
        QCOMPARE(missingKeys(work, {"id", "workId", "typeOfRequirementId", "typeOfRequirementName", "thanaId",
                                    "thanaName", "districtId", "districtName", "addressLine1", "customerName",
                                    "customerPhoneNo", "stage", "requirementDetail", "isCampaignLead", "created",
                                    "serviceRequisitionDetails", "paymentSlipUrl"}),
                 QString());
        // Ten characters of date, the T and eight of time make 19, so neither fractions of a
        // second nor a time zone may follow.
        QVERIFY(work["created"].get<std::string>().size() == 19); // 2025-01-31T10:00:00
        const json &lead = work["serviceRequisitionDetails"][0];
        QCOMPARE(missingKeys(lead, {"colorConsultantName", "colorConsultantPhoneNo", "stage", "id",
                                    "serviceRequisitionId", "workDetailsId", "lqhLeadDetailGuid",
                                    "financialEstimateUrl"}),
                 QString());
        JCOMPARE(lead["stage"], "NEW");
        QVERIFY(lead["workDetailsId"].get<std::string>().size() > 2);

        // Rating values that are fine in themselves are refused because of the stage. The same
        // values are accepted after completion, further down.
        Reply early = api.post(ext("giveRatingExt"), json{{"workId", workId},
                                                          {"colorConsultantRating", 4},
                                                          {"painterRating", 5},
                                                          {"serviceRating", 3}});
        QCOMPARE(early.status, 409);

        QString summary;
        // Moves the request one stage, here from NEW to WIP. The summary receives the outcome as
        // text and doubles as the failure message.
        QVERIFY2(srv.advance(QString::fromStdString(workId), &summary), qPrintable(summary));
        QVERIFY(summary.contains("WIP"));
        // Copied into a json of its own, since the Reply is a temporary that ends with this
        // statement. The reference taken below points into the copy.
        json wip = api.get(ext("requestServiceExt")).data()[0];
        JCOMPARE(wip["serviceRequisitionDetails"][0]["stage"], "WIP");
        const json &estimate = wip["serviceRequisitionDetails"][0]["financialEstimateUrl"];
        // The estimate comes with WIP: one lead, so one document.
        QCOMPARE(estimate.size(), size_t(1));
        QCOMPARE(missingKeys(estimate[0], {"reportUrl", "lqhLeadDetailGuid"}), QString());
        Reply pdf = api.file(estimate[0]["reportUrl"].get<std::string>());
        QCOMPARE(pdf.status, 200);
        // Checks the start of the content, so that an answer of status 200 with something other
        // than a PDF is noticed.
        QVERIFY(pdf.raw.compare(0, 5, "%PDF-") == 0);

        QVERIFY(srv.advance(QString::fromStdString(workId))); // WON
        QVERIFY(srv.advance(QString::fromStdString(workId), &summary)); // COMPLETED
        // Points are credited on completion, not on closing, which is why the balance can be
        // checked while the work is still COMPLETED.
        QVERIFY2(summary.contains("loyalty points credited"), qPrintable(summary));
        json done = api.get(ext("requestServiceExt")).data()[0];
        JCOMPARE(done["stage"], "COMPLETED");
        // The payment slip arrives with completion and hangs on the request, whereas the estimate
        // hangs on the lead.
        QCOMPARE(done["paymentSlipUrl"].size(), size_t(1));
        QCOMPARE(missingKeys(done["paymentSlipUrl"][0], {"lqhPackageId", "lqhLeadDetailGuid", "reportUrl"}), QString());
        QCOMPARE(api.file(done["paymentSlipUrl"][0]["reportUrl"].get<std::string>()).status, 200);

        Reply past = api.get(ext("pastActivityExt"));
        QCOMPARE(past.status, 200);
        // Completing the work is what records a past activity, so one completed request gives one
        // entry.
        QCOMPARE(past.data().size(), size_t(1));
        const json &activity = past.data()[0];
        QCOMPARE(missingKeys(activity, {"stage", "created", "workDetailsId", "location", "totalCost",
                                        "pointsAccumulated", "financialEstimateUrl", "paymentSlipUrl"}),
                 QString());
        // Kept for the rest of the test: it must equal the balance below, and it is the amount
        // redeemed at the end. The exact figure is left open so that the test does not depend on
        // prices.
        const int points = activity["pointsAccumulated"].get<int>();
        QVERIFY(points > 0 && activity["totalCost"].get<int>() > 0);
        // In a past activity an estimate also carries lqhPackageId, a key not asked for in the
        // request's own estimate above.
        QCOMPARE(missingKeys(activity["financialEstimateUrl"][0], {"lqhPackageId", "lqhLeadDetailGuid", "reportUrl"}),
                 QString());
        Reply loyalty = api.get(ext("loyaltyDataExt") + "01911000001");
        QCOMPARE(missingKeys(loyalty.data()["user"],
                             {"id", "email", "phoneNumber", "fullName", "address", "gender", "dateOfBirth",
                              "divisionName", "isUnderAmbassadorCampaign", "userRoleId", "userRoleName", "status",
                              "points", "pointsCategory", "referralCode", "isReferralCodeUsed"}),
                 QString());
        // The account had 0 points before, so the balance must be exactly what this one work
        // brought.
        JCOMPARE(loyalty.data()["user"]["points"], points);

        json rating{{"workId", workId}, {"colorConsultantRating", 4}, {"painterRating", 5}, {"serviceRating", 3}};
        json badRating = rating;
        // 6 is refused and the error names the field. The refused attempt must not count as a
        // rating, or the valid one on the next line would meet a 409.
        badRating["painterRating"] = 6;
        QCOMPARE(api.post(ext("giveRatingExt"), badRating).firstProperty(), "painterRating");
        QCOMPARE(api.post(ext("giveRatingExt"), rating).status, 201);
        // The same rating again is a conflict, not an update of the first.
        Reply twice = api.post(ext("giveRatingExt"), rating);
        QCOMPARE(twice.status, 409);
        QCOMPARE(twice.firstError(), "Already rated");

        QVERIFY(srv.advance(QString::fromStdString(workId))); // CLOSED
        // CLOSED is the last stage. advance then returns false and gives the reason in the
        // summary.
        QVERIFY(!srv.advance(QString::fromStdString(workId), &summary));
        QVERIFY2(summary.contains("closed"), qPrintable(summary));
        // An id without a request is refused as well, not silently ignored.
        QVERIFY(!srv.advance("99999"));

        // Points can be redeemed now, and are taken off the balance.
        request["redeemedPoints"] = points;
        // Redeems the whole balance, the limit of what is allowed. If the work brought 120 points,
        // 120 are asked for and 0 must be left; at the start 50 out of 0 was refused.
        QCOMPARE(api.post(ext("requestServiceExt"), request).status, 201);
        JCOMPARE(api.get(ext("loyaltyDataExt") + "01911000001").data()["user"]["points"], 0);
    }

    // The service type, district and thana of a request are checked against the lists; a thana
    // picked by name from another district means the chosen district's thana of that name.
    // Lists that grow come a page at a time when asked: the pages are slices of the whole list, in
    // its order; without page parameters the whole list comes, as older apps ask for it.
    void listsThatGrowComeInPages_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("query");
        // Worked out by hand as (page - 1) * pageSize, so page 2 of size 2 starts at index 2. The
        // test function does not repeat that formula.
        QTest::addColumn<int>("from"); // index into the whole list; -1: refused
        QTest::addColumn<int>("count");
        // Seven rows for each of the three lists. The counts rely on four entries per list, which
        // the setup in the test function provides.
        for (const char *list : {"requestServiceExt", "pastActivityExt", "submitComplaintExt"}) {
            const QString l = QString::fromLatin1(list);
            QTest::addRow("%s, first page", list) << l << "page=1&pageSize=2" << 0 << 2;
            QTest::addRow("%s, second page", list) << l << "page=2&pageSize=2" << 2 << 2;
            // A page past the end is not an error: it answers 200 with an empty array, hence a
            // count of 0 and not a from of -1.
            QTest::addRow("%s, past the end", list) << l << "page=1000&pageSize=2" << 0 << 0;
            // Without a page number the first page is meant, so this gives one entry, from index
            // 0.
            QTest::addRow("%s, page size only", list) << l << "pageSize=1" << 0 << 1;
            QTest::addRow("%s, page size 0", list) << l << "page=1&pageSize=0" << -1 << 0;
            // A page size that is too large is refused, not quietly cut down to a limit.
            QTest::addRow("%s, page size 101", list) << l << "page=1&pageSize=101" << -1 << 0;
            QTest::addRow("%s, page not a number", list) << l << "page=first" << -1 << 0;
        }
    }
    void listsThatGrowComeInPages()
    {
        QFETCH(QString, list);
        QFETCH(QString, query);
        QFETCH(int, from);
        QFETCH(int, count);
        // The setup runs for the first row that gets here, and later rows share its result. It
        // registers a user and completes four works, which would be slow to repeat for 21 rows.
        if (!pagedApi) {
            // Held in a local until the setup is done. A failed check returns from the function,
            // so pagedApi stays null and no row reads a half-filled account.
            auto api = std::make_unique<Api>(srv);
            QString why;
            QVERIFY2(registerUser(*api, srv, "01911000077", &why), qPrintable(why));
            QVERIFY(login(*api, "01911000077", "secret12").is_object());
            const json request{{"typeOfRequirementId", 1}, {"districtId", 47}, {"thanaId", 365}, {"addressLine1", "Road 3"},
                               {"customerName", "Rafiq Ahmed"}, {"customerPhoneNo", "01911000077"},
                               {"requirementDetail", "Two rooms"}, {"IsCampaignLead", false},
                               {"isPointRedemptionEnabled", false}, {"redeemedPoints", 0}};
            // Each pass adds one entry to each of the three lists: a request, its past activity
            // and a complaint. The numbered complaint texts make a wrong order visible.
            for (int i = 0; i < 4; ++i) {
                Reply made = api->post(ext("requestServiceExt"), request);
                QCOMPARE(made.status, 201);
                const QString work = QString::fromStdString(made.data()["workId"].get<std::string>());
                // Three steps: NEW to WIP, WIP to WON, WON to COMPLETED. With fewer the past
                // activities would stay empty.
                for (int stage = 0; stage < 3; ++stage) // to COMPLETED, which records a past activity
                    QVERIFY(srv.advance(work));
                QCOMPARE(api->post(ext("submitComplaintExt"), json{{"complainType", 2}, {"complainDetails", "Complaint " + std::to_string(i)}}).status,
                         201);
            }
            // From here on the member owns the signed-in session.
            pagedApi = std::move(api);
        }
        Api &api = *pagedApi;
        // Asked for without page parameters, which must return the complete list. It is the
        // reference that the page is compared with.
        const Reply whole = api.get(ext(list.toLatin1().constData()));
        QCOMPARE(whole.status, 200);
        QCOMPARE(whole.data().size(), size_t(4));
        const Reply page = api.get(ext(list.toLatin1().constData()) + "?" + query.toStdString());
        // Checked before the refusals branch off, so the error answers must have the envelope too.
        VERIFY_ENVELOPE(page);
        if (from < 0) {
            QCOMPARE(page.status, 400);
            return;
        }
        QCOMPARE(page.status, 200);
        json expected = json::array();
        // The second condition stops at the end of the list. For page 2 of size 2 the loop copies
        // entries 2 and 3; with a count of 0 it copies nothing and expected stays an empty array.
        for (int i = from; i < from + count && size_t(i) < whole.data().size(); ++i)
            expected.push_back(whole.data()[size_t(i)]);
        // Compares whole entries in their order, so a page with the right length but the wrong
        // entries fails.
        JCOMPARE(page.data(), expected);
    }

    void serviceRequestPlaces_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("district");
        QTest::addColumn<int>("thana");
        QTest::addColumn<int>("status");
        // Read according to the status: for 201 it holds the one thana id that is stored,
        // otherwise the names of the refused fields in the order of the errors.
        QTest::addColumn<QStringList>("properties"); // refused fields; or the thana stored
        QTest::newRow("as listed") << 1 << 47 << 365 << 201 << QStringList{"365"};
        // Thana 35 is sent with district 32, and 244 is stored, the thana of the same name in that
        // district.
        QTest::newRow("thana of that name elsewhere") << 1 << 32 << 35 << 201 << QStringList{"244"};
        // Shows the limit of the row above: district 47 has no thana with the name of thana 1, so
        // nothing can be put in its place and the field is refused.
        QTest::newRow("thana of another district") << 1 << 47 << 1 << 400 << QStringList{"thanaId"};
        QTest::newRow("unknown type") << 99 << 47 << 365 << 400 << QStringList{"typeOfRequirementId"};
        // The fields are checked independently: a wrong type does not hide the wrong district and
        // thana, and one answer reports all three.
        QTest::newRow("unknown everything") << 99 << 9999 << 99999 << 400
                                            << QStringList{"typeOfRequirementId", "districtId", "thanaId"};
    }

    void serviceRequestPlaces()
    {
        QFETCH(int, type);
        QFETCH(int, district);
        QFETCH(int, thana);
        QFETCH(int, status);
        QFETCH(QStringList, properties);
        // Created by the first row and used by the others, as the number can be registered once
        // only.
        if (!placesApi) {
            placesApi = std::make_unique<Api>(srv);
            QString why;
            QVERIFY2(registerUser(*placesApi, srv, "01911000009", &why), qPrintable(why));
            QVERIFY(login(*placesApi, "01911000009", "secret12").is_object());
        }
        Api &api = *placesApi;
        json request{{"typeOfRequirementId", type}, {"districtId", district}, {"thanaId", thana},
                     {"addressLine1", "Road 3"}, {"customerName", "Rafiq Ahmed"}, {"customerPhoneNo", "01911000009"},
                     {"requirementDetail", "Two rooms"}, {"IsCampaignLead", false},
                     {"isPointRedemptionEnabled", false}, {"redeemedPoints", 0}};
        Reply r = api.post(ext("requestServiceExt"), request);
        QCOMPARE(r.status, status);
        VERIFY_ENVELOPE(r);
        QStringList got;
        if (status == 201) {
            // The id from the answer, not the one sent, because the server may have replaced it
            // with the thana of the chosen district.
            got << QString::number(r.data()["thanaId"].get<int>());
            // The answer is the request as it is listed from then on (names of the stored thana too).
            json listed;
            // Searched by id and not by position, since accepted requests of earlier rows are in
            // the same list. If the id is not found, listed stays null and the comparison fails.
            const Reply list = api.get(ext("requestServiceExt"));
            for (const auto &w : list.data())
                if (w["id"] == r.data()["id"])
                    listed = w;
            JCOMPARE(r.data(), listed);
        } else
            for (const auto &e : r.body["errors"])
                got << QString::fromStdString(e["propertyName"].get<std::string>());
        // List comparison respects order, so the errors must come as type, district, thana. For a
        // stored request it compares the one thana id.
        QCOMPARE(got, properties);
    }

    // A service of two leads: each lead lists its own estimate only, the request both payment slips.
    void twoLeadsKeepTheirOwnDocuments()
    {
        Api api(srv);
        QString why;
        QVERIFY2(registerUser(api, srv, "01911000008", &why), qPrintable(why));
        QVERIFY(login(api, "01911000008", "secret12").is_object());
        // Requirement type 3 is the one that gives two leads; type 1, used in the other tests,
        // gives one.
        json request{{"typeOfRequirementId", 3}, {"districtId", 47}, {"thanaId", 365}, {"addressLine1", "Road 3"},
                     {"customerName", "Rafiq Ahmed"}, {"customerPhoneNo", "01911000008"},
                     {"requirementDetail", "Inside and out"}, {"IsCampaignLead", false},
                     {"isPointRedemptionEnabled", false}, {"redeemedPoints", 0}};
        Reply created = api.post(ext("requestServiceExt"), request);
        QCOMPARE(created.status, 201);
        QCOMPARE(created.data()["serviceRequisitionDetails"].size(), size_t(2));
        // The answer to the post must equal the listed entry in full. Index 0 is enough, as this
        // user has a single request.
        JCOMPARE(created.data(), api.get(ext("requestServiceExt")).data()[0]);
        const QString workId = QString::fromStdString(created.data()["workId"].get<std::string>());
        QVERIFY(srv.advance(workId)); // WIP: an estimate per lead
        json wip = api.get(ext("requestServiceExt")).data()[0];
        // A set, so that two leads pointing to the same document would leave one entry, not two.
        std::set<std::string> urls;
        for (const auto &lead : wip["serviceRequisitionDetails"]) {
            QCOMPARE(lead["financialEstimateUrl"].size(), size_t(1));
            const std::string url = lead["financialEstimateUrl"][0]["reportUrl"].get<std::string>();
            // The estimate's file is named after its own lead.
            QVERIFY2(url.find(lead["workDetailsId"].get<std::string>()) != std::string::npos, url.c_str());
            urls.insert(url);
        }
        QCOMPARE(urls.size(), size_t(2));
        // Payment slips come with completion, so during WIP the list is present but empty.
        QCOMPARE(wip["paymentSlipUrl"].size(), size_t(0));
        QVERIFY(srv.advance(workId)); // WON
        QVERIFY(srv.advance(workId)); // COMPLETED: a payment slip per lead
        json done = api.get(ext("requestServiceExt")).data()[0];
        // Both slips hang on the request, one for each lead, while the estimates must still be one
        // per lead after completion.
        QCOMPARE(done["paymentSlipUrl"].size(), size_t(2));
        for (const auto &lead : done["serviceRequisitionDetails"])
            QCOMPARE(lead["financialEstimateUrl"].size(), size_t(1));
    }

    void myShadesReferralsComplaintsAndCampaignLeads()
    {
        Api api(srv);
        QString why;
        QVERIFY2(registerUser(api, srv, "01911000002", &why), qPrintable(why));
        json me = login(api, "01911000002", "secret12");
        // The user's id, which the shade and referral calls below expect in the body or the path.
        const std::string id = me["id"].get<std::string>();

        // My Shades: saved in order, once each.
        QCOMPARE(api.post(ext("saveMyShadesExt"), json{{"name", "x"}, {"userId", id}, {"colorCodeId", 10}}).status, 201);
        // The second shade. Together with shade 10 before it, it gives the order that the list is
        // checked for.
        Reply saved = api.post(ext("saveMyShadesExt"), json{{"name", "x"}, {"userId", id}, {"colorCodeId", 20}});
        QCOMPARE(saved.status, 201);
        QCOMPARE(missingKeys(saved.data(), {"name", "userId", "colorCodeId"}), QString());
        // Saving it again keeps it once and answers with the entry that exists.
        Reply dup = api.post(ext("saveMyShadesExt"), json{{"name", "x"}, {"userId", id}, {"colorCodeId", 20}});
        // 200 and not 201 tells the app that nothing new was stored.
        QCOMPARE(dup.status, 200);
        JCOMPARE(dup.data()["colorCodeId"], 20);
        // The repeated save returns the same name as the first one did.
        JCOMPARE(dup.data()["name"], saved.data()["name"]);
        QCOMPARE(api.post(ext("saveMyShadesExt"), json{{"name", "x"}, {"userId", id}, {"colorCodeId", 99999}}).status,
                 404);
        Reply mine = api.get(ext("saveMyShadesExt") + "/" + id);
        // Four saves were sent: two stored, one repeated and one with an unknown shade. Two
        // entries show that neither of the last two added anything.
        QCOMPARE(mine.data().size(), size_t(2));
        // The oldest comes first. The entries are full shades with the keys of the catalogue, not
        // the pairs of ids that were saved.
        JCOMPARE(mine.data()[0]["id"], 10);
        QCOMPARE(missingKeys(mine.data()[0], {"id", "shadeSequence", "shadeCode", "r", "g", "b", "isDeleted", "isActive", "name"}),
                 QString());

        // Removing: once (then it is not there to remove), and the rest stays in order.
        const std::string remove = ext("saveMyShadesExt") + "/remove";
        Reply removed = api.post(remove, json{{"name", "x"}, {"userId", id}, {"colorCodeId", 10}});
        QCOMPARE(removed.status, 200);
        VERIFY_ENVELOPE(removed);
        // Removing is not repeatable without notice: the second attempt gets a 404 that names the
        // shade.
        Reply gone = api.post(remove, json{{"name", "x"}, {"userId", id}, {"colorCodeId", 10}});
        QCOMPARE(gone.status, 404);
        QCOMPARE(gone.firstProperty(), "colorCodeId");
        // Without colorCodeId the request is malformed and gives 400, as opposed to the 404 for a
        // shade that is not in the list.
        QCOMPARE(api.post(remove, json{{"userId", id}}).status, 400);
        mine = api.get(ext("saveMyShadesExt") + "/" + id);
        QCOMPARE(mine.data().size(), size_t(1));
        JCOMPARE(mine.data()[0]["id"], 20);
        // Saved again, it comes last (newest).
        QCOMPARE(api.post(ext("saveMyShadesExt"), json{{"name", "x"}, {"userId", id}, {"colorCodeId", 10}}).status, 201);
        // The list is now 20, 10. Index 1 shows that a removed shade does not get its old place
        // back.
        JCOMPARE(api.get(ext("saveMyShadesExt") + "/" + id).data()[1]["id"], 10);

        // Referral: the refusals carry their text in the message.
        const std::string referral = ext("referralCodeExt") + "/" + id + "/";
        // The body is the bare JSON value false, not an object; user and code travel in the path.
        Reply unknown = api.post(referral + "NOSUCHCODE", std::string("false"));
        QCOMPARE(unknown.status, 404);
        JCOMPARE(unknown.body["message"], "This referral code does not exist");
        // The user's own code is read from the loyalty data, as it is not known beforehand.
        const std::string ownCode = api.get(ext("loyaltyDataExt") + "01911000002").data()["user"]["referralCode"];
        JCOMPARE(api.post(referral + ownCode, std::string("false")).body["message"],
                 "You can not use your own referral code");
        Reply used = api.post(referral + ServerProcess::kDemoReferralCode, std::string("false"));
        QCOMPARE(used.status, 200);
        json user = api.get(ext("loyaltyDataExt") + "01911000002").data()["user"];
        // This user has no completed work, so the 100 points come from the referral alone, and the
        // two refused codes before it must have credited nothing.
        JCOMPARE(user["points"], 100);
        JCOMPARE(user["isReferralCodeUsed"], true);
        // A user can use one referral code, so even a valid one is now a conflict.
        Reply again = api.post(referral + ServerProcess::kDemoReferralCode, std::string("false"));
        QCOMPARE(again.status, 409);
        JCOMPARE(again.body["message"], "You have already used a referral code");
        // The flag must show at sign-in too, and not just in the loyalty data.
        JCOMPARE(login(api, "01911000002", "secret12")["isReferralCodeUsed"], true);

        // Complaints.
        QCOMPARE(api.post(ext("submitComplaintExt"), json{{"complainType", 2}, {"complainDetails", "Wrong shade"}}).status,
                 201);
        // Empty details and an unknown type are sent separately, so each error can be traced to
        // its own field.
        QCOMPARE(api.post(ext("submitComplaintExt"), json{{"complainType", 2}, {"complainDetails", ""}}).firstProperty(),
                 "complainDetails");
        QCOMPARE(api.post(ext("submitComplaintExt"), json{{"complainType", 99}, {"complainDetails", "x"}}).firstProperty(),
                 "complainType");

        // Campaign leads only from ambassadors.
        json lead{{"typeOfRequirementId", 2}, {"districtId", 47}, {"thanaId", 366}, {"addressLine1", "Road 9"},
                  {"customerName", "Karim"}, {"customerPhoneNo", "01911000099"}, {"requirementDetail", "Outside"},
                  {"IsCampaignLead", true}, {"isPointRedemptionEnabled", false}, {"redeemedPoints", 0}};
        QCOMPARE(api.post(ext("requestAmbassadorCampaign"), lead).status, 403);
        Api demo(srv);
        // Checks the precondition first: if the demo account were not in the campaign, the refusal
        // below would be correct and the failure hard to read.
        QVERIFY(login(demo, ServerProcess::kDemoPhone, ServerProcess::kDemoPassword)["isUnderAmbassadorCampaign"] == true);
        Reply accepted = demo.post(ext("requestAmbassadorCampaign"), lead, {{"X-Tovira-Client", "quellix"}});
        QCOMPARE(accepted.status, 201);
        JCOMPARE(accepted.data()["isCampaignLead"], true);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the code that moc generates is included after
// it. That include carries this file's name and must be changed if the file is renamed.
SERVER_TEST_MAIN(TestServerLists)
#include "tst_server_lists.moc"
