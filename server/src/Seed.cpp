/*
 * Fills an empty database with geography, shades, outlets, choice lists, texts and banners, and on
 * request with a demo account and demo staff. seedIfEmpty drives it in one transaction and writes
 * the "seeded" mark last, so a later start finds the mark and leaves the data alone. The order of
 * the steps matters: outlets are made from the districts and thanas already stored, and the demo
 * account refers to a district, service types and shades by id. Geography comes from a JSON file
 * built into the program, shades and outlets are computed from fixed seeds, and the rest is
 * literal text. Banner pictures and pages are files in the assets folder, outside the transaction.
 */
#include "Seed.h"

#include "Admin.h"
#include "Api.h"
#include "Documents.h"
#include "Jobs.h"
#include "Security.h"

#include <QFile>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace tovira {

namespace {

// Deterministic pseudo-random numbers, so every fresh database holds the same catalogue and outlets.
struct Rng {
    // The whole state: two generators started with the same value give the same numbers.
    uint64_t s;
    // This is SplitMix64: the state moves on by a constant and a mixed copy of it is returned. The
    // additions and products are meant to wrap around, which unsigned arithmetic allows. A
    // different constant or shift would change every generated shade and outlet.
    uint64_t next()
    {
        uint64_t z = (s += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53. The result is
    // at least 0 and always below 1.
    double unit() { return double(next() >> 11) / double(1ull << 53); }
    // Gives 0 to n - 1, so n must be positive; 0 would divide by zero. The remainder favours small
    // results very slightly, which does not matter for bounds such as 15 or 180.
    int below(int n) { return int(next() % uint64_t(n)); }
};

// Parents go in before children: divisions, then districts, then thanas. The ids are those of the
// file, so the links between the three levels hold as they are. An error thrown here leaves
// seedIfEmpty before its commit.
void seedGeography(Db &db)
{
    QFile f(":/seed/bangladesh-geography.json");
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("the geography seed is missing from the program");
    QByteArray bytes = f.readAll();
    json geo = json::parse(bytes.begin(), bytes.end());
    for (const auto &d : geo["divisions"])
        db.run("INSERT INTO divisions(id, name, bn_name) VALUES(?,?,?)", d["id"].get<int64_t>(),
               d["name"].get<std::string>(), d["bn_name"].get<std::string>());
    for (const auto &d : geo["districts"])
        db.run("INSERT INTO districts(id, division_id, name, bn_name, lat, lon) VALUES(?,?,?,?,?,?)",
               d["id"].get<int64_t>(), d["division_id"].get<int64_t>(), d["name"].get<std::string>(),
               d["bn_name"].get<std::string>(), d["lat"].get<double>(), d["lon"].get<double>());
    for (const auto &t : geo["thanas"])
        db.run("INSERT INTO thanas(id, district_id, name, bn_name) VALUES(?,?,?,?)", t["id"].get<int64_t>(),
               t["district_id"].get<int64_t>(), t["name"].get<std::string>(), t["bn_name"].get<std::string>());
}

// Takes the hue in degrees and saturation and lightness from 0 to 1, and gives channels from 0 to
// 255. Hue 0 with saturation 1 and lightness 0.5 gives q = 1 and p = 0, so red is 255 and green
// and blue are 0.
void hslToRgb(double h, double s, double l, int &r, int &g, int &b)
{
    // One channel at position t of the colour circle: it climbs from p to q in the first sixth,
    // stays at q up to one half, falls back until two thirds and rests at p. Adding or taking one
    // turn is enough, as t lies between -1/3 and 4/3.
    auto hue = [](double p, double q, double t) {
        if (t < 0)
            t += 1;
        if (t > 1)
            t -= 1;
        if (t < 1.0 / 6)
            return p + (q - p) * 6 * t;
        if (t < 0.5)
            return q;
        if (t < 2.0 / 3)
            return p + (q - p) * (2.0 / 3 - t) * 6;
        return p;
    };
    // q is the level of the strongest channel and p that of the weakest. With saturation 0 both
    // equal l, which makes a grey.
    double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    double p = 2 * l - q;
    h /= 360.0;
    // Red and blue read the same curve a third of a turn ahead of and behind green. Rounding,
    // where a plain cast would cut off, lets 254.6 become 255.
    r = int(std::lround(hue(p, q, h + 1.0 / 3) * 255));
    g = int(std::lround(hue(p, q, h) * 255));
    b = int(std::lround(hue(p, q, h - 1.0 / 3) * 255));
}

// 12 families of 125 shades: 1,500 shades. A code is the family's two-letter tag and four
// digits ("BL5907"), so a family is found by searching its tag.
void seedShades(Db &db)
{
    // The ranges span a grid of saturation and lightness around one hue, given in degrees. The
    // name goes into the family column and the tag starts each shade code.
    struct Family {
        const char *name;
        const char *tag;
        double hue, satLo, satHi, lightLo, lightHi;
    };
    // The position in this table decides ids and code numbers. Moving a family would renumber
    // shades, including those the demo account saves by id.
    static const Family families[] = {
        {"Whites", "WH", 45, 0.05, 0.30, 0.90, 0.98},    {"Creams & Ivories", "CR", 48, 0.30, 0.70, 0.78, 0.93},
        {"Yellows", "YE", 52, 0.55, 0.95, 0.45, 0.85},   {"Oranges", "OR", 28, 0.55, 0.95, 0.40, 0.80},
        {"Reds", "RD", 356, 0.45, 0.85, 0.25, 0.65},     {"Pinks", "PK", 338, 0.35, 0.80, 0.55, 0.90},
        {"Violets", "VI", 275, 0.25, 0.65, 0.30, 0.82},  {"Blues", "BL", 212, 0.30, 0.80, 0.28, 0.85},
        {"Aquas & Teals", "AQ", 178, 0.30, 0.75, 0.30, 0.82}, {"Greens", "GN", 115, 0.20, 0.65, 0.28, 0.82},
        {"Earth & Browns", "EB", 26, 0.20, 0.55, 0.20, 0.60}, {"Greys & Neutrals", "GY", 210, 0.00, 0.10, 0.20, 0.88},
    };
    // One generator serves all families and gives one number per shade, so a change in the number
    // of draws would shift the hue of every shade after it.
    Rng rng{1500};
    int id = 0;
    for (int f = 0; f < 12; ++f) {
        const Family &fam = families[f];
        for (int j = 0; j < 125; ++j) {
            ++id;
            // The integer division j / 5 makes 25 rows of five shades, from the lightest (row 0)
            // to the darkest (row 24).
            double light = fam.lightHi - (fam.lightHi - fam.lightLo) * (j / 5) / 24.0;
            // The column j % 5 runs from the palest to the fullest colour. For Blues, j = 7 is row
            // 1, column 2: lightness 0.85 - 0.57 / 24, about 0.826, and saturation 0.30 + 0.50 * 2
            // / 4 = 0.55.
            double sat = fam.satLo + (fam.satHi - fam.satLo) * (j % 5) / 4.0;
            // Shifts the hue by up to 8 degrees either way. Adding 360 before fmod keeps a hue
            // below 0 positive, and fmod brings one above 360 back: Reds at 356 plus 8 ends at 4.
            double hue = std::fmod(fam.hue + (rng.unit() - 0.5) * 16 + 360, 360);
            int r, g, b;
            hslToRgb(hue, sat, light, r, g, b);
            // Blues are f = 7, so j = 1 gives 1000 + 4900 + 5 + 2 = 5907. A family uses at most
            // 624 of its 700 numbers, so families do not overlap, and the highest number is 9321,
            // still four digits.
            std::string code = fam.tag + std::to_string(1000 + f * 700 + j * 5 + (f % 5));
            // The colour channels are stored as text, which is how shadeRecord reads them back.
            db.run("INSERT INTO shades(id, shade_sequence, shade_code, r, g, b, family, is_deleted, is_active) "
                   "VALUES(?,?,?,?,?,?,?,0,1)",
                   id, std::to_string(id), code, std::to_string(r), std::to_string(g), std::to_string(b),
                   std::string(fam.name));
        }
    }
}

// Gives each district three to six dealers and one or two experience zones, spread over its
// thanas. It needs the geography in the database.
void seedDealers(Db &db)
{
    // Picked with below(15), and the roads below with below(8): a change in the length of either
    // array needs the same change in those calls.
    static const char *owners[] = {"Rahman", "Hossain", "Karim", "Islam", "Ahmed", "Chowdhury", "Uddin", "Sarker",
                                   "Mia",    "Khan",    "Talukder", "Bhuiyan", "Das", "Roy", "Barua"};
    static const char *roads[] = {"Main Road", "College Road", "Station Road", "Bazar Road", "Hospital Road",
                                  "Court Road", "Sadar Road", "Bus Stand Road"};
    struct D {
        int64_t id;
        std::string name;
        double lat, lon;
    };
    // Copied into memory inside a block, so the query is closed before the inserts start.
    std::vector<D> districts;
    {
        auto q = db.query("SELECT id, name, lat, lon FROM districts ORDER BY id");
        while (q.next())
            districts.push_back({q.i64(0), q.text(1), q.real(2), q.real(3)});
    }
    // Runs on across districts, so one outlet more in an early district shifts the ids of all
    // later ones.
    int64_t id = 0;
    for (const auto &d : districts) {
        std::vector<std::string> thanas;
        {
            auto q = db.query("SELECT name FROM thanas WHERE district_id = ? ORDER BY id", d.id);
            while (q.next())
                thanas.push_back(q.text(0));
        }
        // A district without thanas gets a made-up one, as the remainder by thanas.size() further
        // down would otherwise divide by zero.
        if (thanas.empty())
            thanas.push_back(d.name + " Sadar");
        // Each district starts its own generator from its id, so the draws made for one district
        // do not affect the names and places in another.
        Rng rng{uint64_t(d.id) * 7717};
        int dealers = 3 + rng.below(4);
        int zones = 1 + rng.below(2);
        // The dealers come first, then the zones: with 4 dealers and 2 zones, k = 4 and k = 5 are
        // zones.
        for (int k = 0; k < dealers + zones; ++k) {
            bool zone = k >= dealers;
            // Walks round the thanas and starts again at the end: with 4 thanas, k = 5 lands on
            // the second one.
            const std::string &thana = thanas[size_t(k) % thanas.size()];
            std::string name;
            // The first zone carries the district's name and a second one the thana's, so the two
            // are told apart.
            if (zone)
                name = k == dealers ? "Tovira Experience Zone " + d.name : "Tovira Colour Studio " + thana;
            else {
                // Two of the cases draw a further number for the owner, so the case chosen also
                // affects the later draws in this district.
                switch (rng.below(5)) {
                case 0: name = thana + " Paint House"; break;
                case 1: name = std::string(owners[rng.below(15)]) + " Enterprise"; break;
                case 2: name = thana + " Colour Centre"; break;
                case 3: name = "New " + thana + " Hardware & Paints"; break;
                default: name = std::string(owners[rng.below(15)]) + " Traders"; break;
                }
            }
            std::string address = std::to_string(1 + rng.below(180)) + " " + roads[rng.below(8)] + ", " + thana + ", " +
                                  d.name;
            // Within about 5 km of the district's office, which keeps the outlet inside the district.
            double lat = d.lat + (rng.unit() - 0.5) * 0.08;
            // The shift is at most 0.04 degrees on each axis. A degree of latitude is about 111
            // km, so that is some 4.4 km north or south.
            double lon = d.lon + (rng.unit() - 0.5) * 0.08;
            // Six decimals are about 11 cm on the ground, plenty for a map pin.
            lat = std::round(lat * 1e6) / 1e6;
            lon = std::round(lon * 1e6) / 1e6;
            // Kind 1 marks an experience zone and 2 a dealer; the public outlet list sorts by kind
            // downwards and so shows dealers first.
            db.run("INSERT INTO dealers(id, name, address, kind, district_id, lat, lon, is_active) VALUES(?,?,?,?,?,?,?,1)",
                   ++id, name, address, zone ? 1 : 2, d.id, lat, lon);
        }
    }
}

// Inserts the fixed lists. Their codes and ids are referred to elsewhere: brands name surface
// types and products, disclaimers are read by kind and FAQs by list name, so a renamed key has to
// change in all those places.
void seedLists(Db &db)
{
    // The last number is the lead count: painting both inside and outside counts as two leads, the
    // other services as one.
    const std::vector<std::tuple<int, const char *, int>> serviceTypes = {
        {1, "Interior Painting", 1}, {2, "Exterior Painting", 1}, {3, "Interior & Exterior Painting", 2},
        {4, "Waterproofing & Damp Treatment", 1}, {5, "Wood & Metal Finishing", 1}, {6, "Colour Consultation", 1}};
    for (const auto &[id, name, leads] : serviceTypes)
        db.run("INSERT INTO service_types(id, name, lead_count) VALUES(?,?,?)", id, name, leads);

    const char *complaints[] = {"Product quality", "Shade mismatch",  "Painter conduct",      "Delay in service",
                                "Billing or payment", "Dealer service", "Problem with the app", "Other"};
    for (int i = 0; i < 8; ++i)
        db.run("INSERT INTO complaint_types(id, name) VALUES(?,?)", i + 1, complaints[i]);

    db.run("INSERT INTO surface_types(code, name, seq, measure) VALUES('ST1','Interior',1,'floor'),"
           "('ST2','Exterior',2,'roof'),('ST3','Wood/Metal',3,'surface')");
    // A worse surface asks for more: SC2 has two coats without primer or putty, SC3 three coats
    // with both.
    db.run("INSERT INTO surface_conditions(code, name, seq, coats, primer, putty) VALUES"
           "('SC1','New plaster (never painted)',1,2,1,1),"
           "('SC2','Repaint - surface in good condition',2,2,0,0),"
           "('SC3','Repaint - cracks, flaking or damp',3,3,1,1)");
    // pack size in litres (putty in kg), price per pack in taka, coverage in sq ft per litre per coat
    db.run("INSERT INTO products(code, name, group_code, pack_litres, pack_price, coverage) VALUES"
           "('IN-RSL','Tovira Royale Silk Emulsion','EMULSION',3.64,2950,110),"
           "('IN-SMT','Tovira Smooth Matt Emulsion','EMULSION',3.64,1750,100),"
           "('IN-ECD','Tovira Easy Clean Distemper','DISTEMPER',3.64,980,90),"
           "('IN-LUX','Tovira Luxury Sheen Emulsion','EMULSION',3.64,3650,120),"
           "('IN-CEW','Tovira Ceiling White','EMULSION',3.64,1250,100),"
           "('EX-WSM','Tovira WeatherShield Max','EXTERIOR',3.64,3400,90),"
           "('EX-WCC','Tovira WeatherCoat Classic','EXTERIOR',3.64,2300,85),"
           "('EX-TEX','Tovira Textured Exterior','EXTERIOR',3.64,2700,60),"
           "('WM-SEG','Tovira Synthetic Enamel Gloss','ENAMEL',0.91,520,120),"
           "('WM-PUW','Tovira PU Wood Finish','ENAMEL',0.91,1150,100),"
           "('WM-SAT','Tovira Satin Enamel','ENAMEL',0.91,640,110),"
           "('PR-INT','Tovira Interior Wall Primer','PRIMER',3.64,1150,120),"
           "('PR-EXT','Tovira Exterior Wall Primer','PRIMER',3.64,1450,110),"
           "('PR-RDX','Tovira Red Oxide Primer','PRIMER',0.91,390,130),"
           "('PT-ACR','Tovira Acrylic Wall Putty','PUTTY',5,720,20)");
    // Each surface type has exactly one default brand: B2, B6 and B8. seq starts again at 1 for
    // each type, and product_code must match a code in products. Ceiling white, primers and putty
    // have no brand.
    db.run("INSERT INTO brands(code, name, surface_type, seq, product_code, is_default) VALUES"
           "('B1','Royale Silk','ST1',1,'IN-RSL',0),('B2','Smooth Matt','ST1',2,'IN-SMT',1),"
           "('B3','Easy Clean Distemper','ST1',3,'IN-ECD',0),('B4','Luxury Sheen','ST1',4,'IN-LUX',0),"
           "('B5','WeatherShield Max','ST2',1,'EX-WSM',0),('B6','WeatherCoat Classic','ST2',2,'EX-WCC',1),"
           "('B7','Textured Exterior','ST2',3,'EX-TEX',0),('B8','Synthetic Enamel Gloss','ST3',1,'WM-SEG',1),"
           "('B9','PU Wood Finish','ST3',2,'WM-PUW',0),('B10','Satin Enamel','ST3',3,'WM-SAT',0)");
    // The three packages shrink step by step: P2 drops the products, and P3 also has a labour rate
    // of 0, which leaves supervision.
    db.run("INSERT INTO packages(code, name, seq, includes_products, labour_rate, supervision_rate) VALUES"
           "('P1','Products, application and supervision',1,1,7,1.5),"
           "('P2','Application and supervision',2,0,7,1.5),"
           "('P3','Supervision only',3,0,0,1.5)");

    const char *productOnly[] = {
        "Quantities are estimated from typical room proportions; measure your walls for an exact figure.",
        "Prices are the company's retail prices including VAT and may change without notice.",
        "Actual consumption depends on the porosity and texture of the surface and on the method of application.",
        "Brushes, rollers, masking and transport are not included."};
    const char *express[] = {
        "The service price is an estimate; the final price is set after the colour consultant's site visit.",
        "Application charges cover walls of a standard height of up to 10 feet.",
        "Scaffolding for exterior walls above the second floor is charged separately.",
        "Repairs of cracks, seepage or plaster are not included unless agreed in the estimate.",
        "Prices include VAT."};
    // The id runs on through both loops while the sequence starts again: the express texts get ids
    // 5 to 9 with sequences 1 to 5.
    int did = 0;
    for (int i = 0; i < 4; ++i)
        db.run("INSERT INTO disclaimers(id, kind, sequence, text) VALUES(?,1,?,?)", ++did, i + 1, productOnly[i]);
    for (int i = 0; i < 5; ++i)
        db.run("INSERT INTO disclaimers(id, kind, sequence, text) VALUES(?,2,?,?)", ++did, i + 1, express[i]);

    // Rows of one list must stand together, because the numbering below restarts whenever the list
    // name changes. The name also becomes the end of the list's public path.
    const std::vector<std::tuple<const char *, const char *, const char *>> faqs = {
        {"general", "How do I find the nearest Tovira dealer?",
         "Open Dealer Locator, choose your division and district and tap Search. Tap an outlet to open it on the map."},
        {"general", "How accurate is the paint calculator?",
         "It estimates from typical room proportions. For an exact quantity ask a colour consultant for a site visit."},
        {"general", "Can I see a shade on my own wall?",
         "Yes. Open the visualiser, take a photo of your wall and paint it with any shade of the catalogue."},
        {"general", "How do I save a shade I like?",
         "Pick a colour from a photo, tap one of the closest shades and choose Yes to save it to My Shades."},
        {"general", "Is calling the hotline free?", "Yes, the hotline number is toll-free from every operator."},
        {"loyalty", "How do I earn loyalty points?",
         "Every completed express painting job earns one point for every 100 taka of its cost."},
        {"loyalty", "What are the loyalty categories?",
         "Blue from 0 points, Silver from 500, Gold from 1,500 and Platinum from 5,000 points."},
        {"loyalty", "How do I redeem my points?",
         "When you request a service, switch on Use points and enter how many points to redeem. One point is one taka."},
        {"loyalty", "How does the referral code work?",
         "Share your code with a friend. When they use it, they receive 100 points and you receive 50."},
        {"loyalty", "Do points expire?", "Points stay valid for two years from the job that earned them."},
        {"express-painting", "What is the express painting service?",
         "Tovira's trained painters paint your home under the supervision of a colour consultant, on a fixed schedule."},
        {"express-painting", "How long until a consultant contacts me?",
         "Usually within one working day of your request. You can follow every lead under Status of Work."},
        {"express-painting", "What do the stages of a lead mean?",
         "NEW: received. WIP: the consultant is preparing your estimate. WON: you accepted it. COMPLETED: the work is "
         "done. CLOSED: the payment is settled."},
        {"express-painting", "Where do I find my estimate and payment slip?",
         "Open the work under Status of Work and tap its files, or download the payment slips from the rating page."},
        {"express-painting", "Can I rate the service?",
         "Yes. Once every lead of a work is completed, a rate button appears on the work."},
    };
    int fid = 0, seq = 0;
    std::string last;
    // Ids run on and the sequence restarts: the five general questions take ids 1 to 5, and the
    // first loyalty question gets id 6 with sequence 1. A list split in two would get the same
    // sequence numbers twice.
    for (const auto &[list, q, a] : faqs) {
        if (last != list)
            seq = 0;
        last = list;
        db.run("INSERT INTO faqs(id, list, sequence, title, answer) VALUES(?,?,?,?,?)", ++fid, list, ++seq, q, a);
    }

    // The number is the fewest points for the category, so the demo account's 350 points are still
    // in Blue.
    db.run("INSERT INTO loyalty_categories(id, name, min_points) VALUES(1,'Blue',0),(2,'Silver',500),(3,'Gold',1500),"
           "(4,'Platinum',5000)");
    const std::vector<std::tuple<const char *, const char *, const char *>> benefits = {
        {"Points on every job", "Earn one point for every 100 taka spent on the express painting service.", "Blue"},
        {"Pay with points", "Redeem your points on your next service request; one point is one taka.", "Blue"},
        {"Referral bonus", "Earn 50 points for every friend who joins with your referral code.", "Blue"},
        {"Free colour consultation", "Silver members get a free home visit by a colour consultant every year.",
         "Silver"},
        {"Priority scheduling", "Gold members' jobs are scheduled first, even in the busy season.", "Gold"},
        {"Extended warranty", "Platinum members get two extra years of warranty on exterior paints.", "Platinum"},
    };
    // Serves as id and as sequence, so the benefits are shown in the order written above.
    int bid = 0;
    for (const auto &[name, text, cat] : benefits) {
        ++bid;
        db.run("INSERT INTO benefits(id, name, description, category, sequence, is_active) VALUES(?,?,?,?,?,1)", bid, name,
               text, cat, bid);
    }
    // Active from the start, so the public campaign route has something to show on a new database.
    db.run("INSERT INTO campaigns(id, name, is_active) VALUES(1, 'Tovira Colour Ambassador 2025', 1)");
    // These three meta keys are read back by name when the public lists are built, so the names
    // must stay the same on both sides.
    metaSet(db, "hotline", "08000868472");
    metaSet(db, "terms_name", "Tovira Loyalty Programme: terms and conditions");
    metaSet(db, "terms_value",
            "Points are credited when a job is completed and can be redeemed on later service requests. Points have no "
            "cash value and cannot be transferred. Tovira may change the programme with 30 days' notice.");
}

// Makes a picture file and a table row for each banner. Both use the same relative path, so the
// file and its image_url cannot drift apart.
void seedBanners(Db &db, const std::string &assetsDir)
{
    const std::vector<std::tuple<const char *, const char *, const char *>> banners = {
        {"Summer of colour", "Save 15% on WeatherShield Max", "summer-of-colour"},
        {"Express painting", "Your home painted in 3 days", "express-painting"},
        {"Refer a friend", "You get 50 points, they get 100", "refer-a-friend"},
    };
    int i = 0;
    for (const auto &[title, subtitle, slug] : banners) {
        std::string url = std::string("banners/") + slug + ".png";
        // i is still the zero-based index here, 0 to 2; after the increment it is the row's id and
        // sequence, 1 to 3.
        writeBanner(assetsDir + "/" + url, i, title, subtitle);
        ++i;
        db.run("INSERT INTO banners(id, name, description, sequence, image_url, is_active, is_deleted) "
               "VALUES(?,?,?,?,?,1,0)",
               i, title, subtitle, i, url);
    }
}

// The pages behind the app's inspiration and illusion buttons.
void seedPages(const std::string &assetsDir)
{
    // The text goes into the HTML without escaping, so it must not contain characters such as < or
    // &.
    const std::pair<const char *, const char *> pages[] = {
        {"inspiration", "Ideas for every room: calm blues for bedrooms, warm creams for living rooms and bold accent walls."},
        {"illusion", "Light shades make a small room look larger; a darker ceiling brings a high one closer."}};
    // An ofstream does not create folders, so this has to come first. A folder that already exists
    // is no error.
    std::filesystem::create_directories(assetsDir + "/pages");
    for (const auto &[name, text] : pages) {
        std::ofstream f(assetsDir + "/pages/" + name + ".html");
        f << "<!doctype html><html><head><meta charset=\"utf-8\"><title>Tovira " << name
          << "</title></head><body style=\"font-family:sans-serif;margin:2em\"><h1 style=\"color:#0478b9\">Tovira "
          << name << "</h1><p>" << text << "</p></body></html>\n";
    }
}

// Adds one user with two service requests and three saved shades. It relies on the geography,
// lists and shades being stored already.
void seedDemoAccount(Db &db, const std::string &assetsDir)
{
    int64_t division = 0, district = 0, thana = 0;
    {
        // Takes the district's lowest thana id, so the address stays valid without a fixed id in
        // the code.
        auto q = db.query("SELECT d.division_id, d.id, (SELECT MIN(id) FROM thanas WHERE district_id = d.id) "
                          "FROM districts d WHERE d.name = 'Dhaka'");
        if (!q.next())
            throw std::runtime_error("the geography seed has no district Dhaka");
        division = q.i64(0);
        district = q.i64(1);
        thana = q.i64(2);
    }
    std::string id = security::newId();
    // One time base for everything below: the requests are placed 40 and 3 days before it, at
    // 86400 seconds a day.
    int64_t t = nowSeconds();
    // Ambassador flag, referral code and points are written in the SQL itself, while the other
    // values are bound. The password is stored as a hash.
    db.run("INSERT INTO users(id, phone, full_name, email, password_hash, address, division_id, district_id, thana_id, "
           "date_of_birth, gender, is_ambassador, referral_code, points, created) "
           "VALUES(?,?,?,?,?,?,?,?,?,?,?,1,'TQDEMO25',350,?)",
           id, std::string(kDemoPhone), std::string("Nadia Islam"), std::string("demo@tovira.example"),
           security::hashPassword(kDemoPassword), std::string("House 12, Road 5"), division, district, thana,
           std::string("1990-05-17T00:00:00"), std::string("Female"), t);
    // One finished job with its documents and points, and one in progress.
    createServiceRequest(db, id, 3, district, thana, "House 12, Road 5", "Nadia Islam", kDemoPhone,
                         "Living room and the front of the house", false, false, 0, t - 40 * 86400);
    // The works are addressed by the fixed numbers 10001 and 10002, which must be those of the two
    // requests made here. No other request may be created earlier in the seeding.
    for (int i = 0; i < 3; ++i)
        advanceWork(db, assetsDir, "10001", false);
    createServiceRequest(db, id, 1, district, thana, "House 12, Road 5", "Nadia Islam", kDemoPhone,
                         "Two bedrooms, light colours", false, false, 0, t - 3 * 86400);
    advanceWork(db, assetsDir, "10002", false);
    // Each shade is saved under its own code: ids 130, 880 and 1210 are CR1721, BL5922 and GN7724.
    // An id missing from the catalogue would add no row and raise no error.
    db.run("INSERT INTO my_shades(user_id, shade_id, name, created) SELECT ?, id, shade_code, ? FROM shades "
           "WHERE id IN (130, 880, 1210)",
           id, t);
}

} // namespace

// Returns true when this call did the seeding, and false when the mark was already there.
bool seedIfEmpty(Db &db, const std::string &assetsDir, bool withDemo)
{
    // A quick check without a transaction, so a normal start does not have to wait its turn for
    // writing.
    if (metaGet(db, "seeded") == "1")
        return false;
    Transaction tx(db);
    // Another instance on the same database may have seeded it while this one waited for its turn.
    if (metaGet(db, "seeded") == "1")
        return false;
    seedGeography(db);
    seedShades(db);
    seedDealers(db);
    seedLists(db);
    seedBanners(db, assetsDir);
    seedPages(assetsDir);
    // Comes after the lists because the demo requests use service types 3 and 1.
    if (withDemo) {
        seedDemoAccount(db, assetsDir);
        admin::seedDemoStaff(db);
    }
    // Committed together with the data, so the mark never stands for a half-filled database. If a
    // step throws, the mark is not committed and the next start tries again.
    metaSet(db, "seeded", "1");
    tx.commit();
    return true;
}

} // namespace tovira
