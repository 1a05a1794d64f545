// The paint calculator: brands per surface type and the two estimates. All arithmetic is here; the
// app only sends the codes and measures it was given.
#include "Routes.h"

#include <cmath>

namespace tovira {

namespace {

std::string stripSlashes(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), '/'), s.end());
    for (auto &c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

struct Product {
    std::string code, name, group;
    double packLitres = 0, packPrice = 0, coverage = 0;
};

Product product(Db &db, const std::string &code)
{
    auto q = db.query("SELECT code, name, group_code, pack_litres, pack_price, coverage FROM products WHERE code = ?", code);
    if (!q.next())
        throw std::runtime_error("calculator product " + code + " is missing");
    return {q.text(0), q.text(1), q.text(2), q.real(3), q.real(4), q.real(5)};
}

struct Estimate {
    json items = json::array();
    double total = 0;
    double paintedArea = 0;

    void add(const Product &p, double area, int coats)
    {
        if (area <= 0 || coats <= 0)
            return;
        double litres = area * coats / p.coverage;
        int packs = int(std::ceil(litres / p.packLitres - 1e-9));
        double cost = packs * p.packPrice;
        total += cost;
        items.push_back(json{{"product", p.name},
                             {"productCode", p.code},
                             {"groupCode", p.group},
                             {"netPrice", p.packPrice},
                             {"noOfPacks", packs},
                             {"totalCost", cost},
                             // Putty is sold by the kilogram.
                             {"packLitres", p.group == "PUTTY" ? json(nullptr) : json(p.packLitres)}});
    }
};

int64_t queryInt(const httplib::Request &req, const char *key, int64_t max, FieldErrors &errors)
{
    if (!req.has_param(key))
        return 0;
    std::string v = req.get_param_value(key);
    if (v.empty())
        return 0;
    if (v.size() > 9 || v.find_first_not_of("0123456789") != std::string::npos) {
        errors.add(key, std::string(key) + " must be a whole number");
        return 0;
    }
    int64_t n = std::stoll(v);
    if (n > max)
        errors.add(key, std::string(key) + " can be at most " + std::to_string(max));
    return n;
}

std::string queryText(const httplib::Request &req, const char *key, bool required, FieldErrors &errors)
{
    std::string v = req.has_param(key) ? req.get_param_value(key) : std::string();
    if (required && v.empty())
        errors.add(key, std::string(key) + " is required");
    if (v.size() > 32)
        errors.add(key, std::string(key) + " is not a known code");
    return v;
}

// Works out the products of a job, and the painted area the service prices are charged on.
Estimate estimate(Db &db, const httplib::Request &req)
{
    FieldErrors e;
    std::string st = queryText(req, "surfaceTypeCode", true, e);
    std::string sc = queryText(req, "surfaceConditionCode", true, e);
    std::string brandCode = queryText(req, "brandCode", false, e);
    std::string ceilingCode = queryText(req, "ceillingBrandCode", false, e);
    int64_t floorArea = queryInt(req, "floorArea", 1000000, e);
    int64_t roofArea = queryInt(req, "roofArea", 1000000, e);
    int64_t floors = queryInt(req, "noOfFloors", 200, e);
    // One surface of its own size (a painted wall, a ceiling), in place of a whole room or house.
    int64_t surfaceArea = queryInt(req, "paintedArea", 1000000, e);
    std::string surface = req.has_param("paintedSurface") ? req.get_param_value("paintedSurface") : std::string();
    if (!surface.empty() && surface != "wall" && surface != "ceiling")
        e.add("paintedSurface", "paintedSurface is wall or ceiling");
    if (!e.empty())
        throw HttpError(400, e.first(), e);

    std::string measure;
    {
        auto q = db.query("SELECT measure FROM surface_types WHERE code = ?", st);
        if (!q.next())
            throw HttpError::field(400, "surfaceTypeCode", "Choose a surface type from the list");
        measure = q.text(0);
    }
    int coats = 0;
    bool primer = false, putty = false;
    {
        auto q = db.query("SELECT coats, primer, putty FROM surface_conditions WHERE code = ?", sc);
        if (!q.next())
            throw HttpError::field(400, "surfaceConditionCode", "Choose a surface condition from the list");
        coats = q.i32(0);
        primer = q.flag(1);
        putty = q.flag(2);
    }
    auto brandProduct = [&](const std::string &code, const char *key, std::string &out) {
        auto q = db.query("SELECT product_code, surface_type FROM brands WHERE code = ?", code);
        if (!q.next())
            throw HttpError::field(400, key, "Choose a brand from the list");
        if (q.text(1) != st && !(std::string(key) == "ceillingBrandCode" && q.text(1) == "ST1"))
            throw HttpError::field(400, key, "This brand is not made for the chosen surface type");
        out = q.text(0);
    };
    std::string topcoat;
    if (!brandCode.empty()) {
        brandProduct(brandCode, "brandCode", topcoat);
    } else {
        auto q = db.query("SELECT product_code FROM brands WHERE surface_type = ? AND is_default = 1", st);
        if (q.next())
            topcoat = q.text(0);
    }

    Estimate est;
    if (surfaceArea > 0) {
        const double area = double(surfaceArea);
        if (measure == "floor" && surface == "ceiling") {
            std::string ceilingProduct = "IN-CEW";
            if (!ceilingCode.empty())
                brandProduct(ceilingCode, "ceillingBrandCode", ceilingProduct);
            topcoat = ceilingProduct;
            coats = 2;
        }
        if (putty && measure != "surface")
            est.add(product(db, "PT-ACR"), area, 1);
        if (primer)
            est.add(product(db, measure == "roof" ? "PR-EXT" : measure == "floor" ? "PR-INT" : "PR-RDX"), area, 1);
        est.add(product(db, topcoat), area, coats);
        est.paintedArea = area;
    } else if (measure == "roof") {
        if (roofArea <= 0)
            throw HttpError::field(400, "roofArea", "Roof area must be more than 0");
        if (floors <= 0)
            throw HttpError::field(400, "noOfFloors", "Number of floors must be at least 1");
        // Outer walls of a square house of this roof area, 10 ft a floor.
        double walls = 4.0 * std::sqrt(double(roofArea)) * 10.0 * double(floors);
        if (putty)
            est.add(product(db, "PT-ACR"), walls, 1);
        if (primer)
            est.add(product(db, "PR-EXT"), walls, 1);
        est.add(product(db, topcoat), walls, coats);
        est.paintedArea = walls;
    } else if (measure == "floor") {
        if (floorArea <= 0)
            throw HttpError::field(400, "floorArea", "Floor area must be more than 0");
        // Walls of typical rooms are about two and a half times the floor; the ceiling equals it.
        double walls = double(floorArea) * 2.5, ceiling = double(floorArea);
        std::string ceilingProduct = "IN-CEW";
        if (!ceilingCode.empty())
            brandProduct(ceilingCode, "ceillingBrandCode", ceilingProduct);
        if (putty)
            est.add(product(db, "PT-ACR"), walls + ceiling, 1);
        if (primer)
            est.add(product(db, "PR-INT"), walls + ceiling, 1);
        est.add(product(db, topcoat), walls, coats);
        est.add(product(db, ceilingProduct), ceiling, 2);
        est.paintedArea = walls + ceiling;
    } else {
        if (floorArea <= 0)
            throw HttpError::field(400, "floorArea", "Surface area must be more than 0");
        if (primer)
            est.add(product(db, "PR-RDX"), double(floorArea), 1);
        est.add(product(db, topcoat), double(floorArea), coats);
        est.paintedArea = double(floorArea);
    }
    return est;
}

} // namespace

void addCalculatorRoutes(HardenedServer &svr, ServerContext &)
{
    const std::string api = paths::kApi;

    svr.Get(api + "/calculator/brands", route([](const httplib::Request &req, httplib::Response &res) {
                Db &db = Db::local();
                std::string wanted = req.has_param("surfaceType") ? req.get_param_value("surfaceType") : "";
                if (wanted.empty())
                    throw HttpError::field(400, "surfaceType", "surfaceType is required");
                std::string code;
                {
                    auto q = db.query("SELECT code, name FROM surface_types ORDER BY seq");
                    while (q.next())
                        if (stripSlashes(q.text(1)) == stripSlashes(wanted) || q.text(0) == wanted)
                            code = q.text(0);
                }
                if (code.empty())
                    throw HttpError::field(404, "surfaceType", "There is no surface type " + wanted);
                json list = json::array();
                auto q = db.query("SELECT code, name FROM brands WHERE surface_type = ? ORDER BY seq", code);
                while (q.next())
                    list.push_back(json{{"value", q.text(0)}, {"text", q.text(1)}});
                reply(res, list);
            }));

    svr.Get(api + "/calculator/products-only", route([](const httplib::Request &req, httplib::Response &res) {
                Estimate est = estimate(Db::local(), req);
                reply(res, json{{"total", est.total}, {"items", est.items}});
            }));

    svr.Get(api + "/calculator/express-painting", route([](const httplib::Request &req, httplib::Response &res) {
                Db &db = Db::local();
                FieldErrors e;
                std::string pkg = queryText(req, "packageCode", true, e);
                if (!e.empty())
                    throw HttpError(400, e.first(), e);
                bool withProducts = false;
                double labour = 0, supervision = 0;
                {
                    auto q = db.query("SELECT includes_products, labour_rate, supervision_rate FROM packages WHERE code = ?",
                                      pkg);
                    if (!q.next())
                        throw HttpError::field(400, "packageCode", "Choose a package from the list");
                    withProducts = q.flag(0);
                    labour = q.real(1);
                    supervision = q.real(2);
                }
                Estimate est = estimate(db, req);
                double total = (withProducts ? est.total : 0.0) + est.paintedArea * (labour + supervision);
                reply(res, std::round(total));
            }));
}

} // namespace tovira
