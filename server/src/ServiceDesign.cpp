/*
 * Checks, stores and reloads the shades and the estimate that go with a service request, and
 * takes, keeps and serves its picture. The design travels from the request body through
 * readServiceDesign to storeServiceDesign, and comes back through loadServiceDesign and
 * shadesJson. An uploaded picture is never kept as sent: it is decoded, encoded again, written
 * under a new random name, and only then named in the request's row. Row and file change in an
 * order that keeps the row from naming a file that isn't there. Bad design fields are collected in
 * FieldErrors, while a bad picture throws an HttpError.
 */
#include "ServiceDesign.h"

#include "Routes.h"
#include "Security.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <semaphore>
#include <sstream>

namespace tovira {

namespace {

// Counts characters rather than bytes by skipping UTF-8 continuation bytes (10xxxxxx): "é" is the
// two bytes c3 a9 and counts as 1. So the limit of 60 is the same for every script.
size_t codePoints(const std::string &s)
{
    size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xc0) != 0x80;
    return n;
}

// The colour of the shade row's r, g and b columns from col on.
std::string hexAt(const Query &q, int col)
{
    auto channel = [&q](int c) { return std::atoi(q.text(c).c_str()); };
    return hexColour(channel(col), channel(col + 1), channel(col + 2));
}

// Stops at the first bad entry and leaves the ones before it in out: if the third of five is
// wrong, out holds two. The caller must look at errors before it uses the list.
void readShades(Db &db, const json &list, FieldErrors &errors, std::vector<ShadeChoice> &out)
{
    if (!list.is_array() || list.size() > kMaxDesignShades) {
        errors.add("shades", "Send at most " + std::to_string(kMaxDesignShades) + " shades, each with its surface");
        return;
    }
    for (const auto &entry : list) {
        // The list is const, and operator[] on a const json is undefined for a missing key, so
        // contains has to come first.
        const json *surface = entry.is_object() && entry.contains("surface") ? &entry["surface"] : nullptr;
        const json *code = entry.is_object() && entry.contains("code") ? &entry["code"] : nullptr;
        std::string surfaceText = surface && surface->is_string() ? trimSpaces(surface->get<std::string>()) : "";
        const size_t length = codePoints(surfaceText);
        if (!code || !code->is_string() || !isCleanText(surfaceText) || length < 1 || length > 60) {
            errors.add("shades", "Each shade needs a surface of 1 to 60 characters and a shade code");
            return;
        }
        // An implausible code is neither looked up nor repeated in the error message; the query is
        // not stepped for it.
        const std::string codeText = code->get<std::string>();
        const bool plausible = codeText.size() <= 32 && isCleanText(codeText);
        // A deleted shade can't be chosen any more, though loadServiceDesign still shows it for
        // requests that chose it earlier.
        auto q = db.query("SELECT name, r, g, b FROM shades WHERE shade_code = ? AND is_deleted = 0",
                          plausible ? codeText : std::string());
        if (!plausible || !q.next()) {
            errors.add("shades", "There is no shade " + (plausible ? codeText + " " : "") + "on the shade card");
            return;
        }
        out.push_back({surfaceText, codeText, q.text(0), hexAt(q, 1)});
    }
}

// The estimate as the app made it: rows of surface, shade, area, litres, packages and price, and
// the total. Kept as sent, once its shape and size are right.
bool estimateIsWellFormed(const json &e)
{
    // The order matters: each test makes the next access valid. An empty list of rows passes, and
    // further keys are allowed and kept.
    if (!e.is_object() || !e.contains("rows") || !e["rows"].is_array() || e["rows"].size() > kMaxDesignShades ||
        !e.contains("total") || !e["total"].is_number())
        return false;
    for (const auto &row : e["rows"]) {
        if (!row.is_object())
            return false;
        for (const char *key : {"surface", "code", "packages"})
            if (!row.contains(key) || !row[key].is_string() || !isCleanText(row[key].get<std::string>()))
                return false;
        for (const char *key : {"area", "litres", "price"})
            if (!row.contains(key) || !row[key].is_number() || row[key].get<double>() < 0)
                return false;
    }
    return e["total"].get<double>() >= 0;
}

// True when some pixel is not fully opaque: a picture whose alpha channel hides nothing is a JPEG.
bool seeThrough(QImage &image)
{
    // Converts the caller's image in place when it has an alpha channel, since the loop reads each
    // line as 32-bit QRgb values. One pixel with alpha 254 is enough for true.
    if (!image.hasAlphaChannel())
        return false;
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return true;
    }
    return false;
}

} // namespace

// Gives lower-case #rrggbb: 255, 128, 0 becomes #ff8000. The mask keeps each channel to two
// digits, so the text with its closing zero fills the 8 bytes exactly; a value out of range wraps,
// 256 to 00.
std::string hexColour(int r, int g, int b)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", r & 255, g & 255, b & 255);
    return buf;
}

// A field set to null counts as absent, but an empty list of shades counts as a design.
bool hasDesign(const json &body)
{
    return body.is_object() && ((body.contains("shades") && !body["shades"].is_null()) ||
                                (body.contains("estimate") && !body["estimate"].is_null()));
}

// Reports through errors instead of throwing, and checks both parts, so one answer can name a
// problem in each. With errors added, the result may be incomplete and is not to be stored.
ServiceDesign readServiceDesign(Db &db, const json &body, FieldErrors &errors)
{
    ServiceDesign d;
    if (!body.is_object())
        return d;
    if (body.contains("shades") && !body["shades"].is_null())
        readShades(db, body["shades"], errors, d.shades);
    if (body.contains("estimate") && !body["estimate"].is_null()) {
        const json &e = body["estimate"];
        if (!estimateIsWellFormed(e))
            errors.add("estimate", "The estimate must have rows of surface, code, area, litres, packages and price, "
                                   "at most " + std::to_string(kMaxDesignShades) + ", and a total");
        else if (e.dump().size() > kMaxEstimateBytes)
            errors.add("estimate", "The estimate is larger than 16 KiB");
        else
            d.estimate = e;
    }
    return d;
}

// Opens no transaction of its own, so the caller needs one if shades and estimate are to be stored
// together. The request's row must exist before the estimate can be set. Shades are added without
// clearing earlier ones.
void storeServiceDesign(Db &db, const std::string &requestId, const ServiceDesign &design)
{
    int seq = 0;
    // seq starts at 1 and keeps the order in which the shades were sent. Name and colour are not
    // stored; they are looked up again on loading.
    for (const auto &s : design.shades)
        db.run("INSERT INTO service_request_shades(request_id, seq, surface, code) VALUES(?,?,?,?)", requestId, ++seq,
               s.surface, s.code);
    if (design.estimate)
        db.run("UPDATE service_requests SET estimate = ? WHERE id = ?", design.estimate->dump(), requestId);
}

// The LEFT JOIN keeps a chosen shade even when the shade table has no row for its code: it then
// comes back with an empty name and an empty hex. The estimate's text comes from the caller, who
// has read the request's row.
ServiceDesign loadServiceDesign(Db &db, const std::string &requestId, const std::string &estimateText)
{
    ServiceDesign d;
    auto q = db.query("SELECT c.surface, c.code, COALESCE(s.name, ''), s.r, s.g, s.b FROM service_request_shades c "
                      "LEFT JOIN shades s ON s.shade_code = c.code WHERE c.request_id = ? ORDER BY c.seq",
                      requestId);
    while (q.next())
        d.shades.push_back({q.text(0), q.text(1), q.text(2), q.isNull(3) ? std::string() : hexAt(q, 3)});
    if (!estimateText.empty()) {
        // With exceptions turned off, a text that doesn't parse gives a discarded value, and the
        // design is returned without an estimate.
        json e = json::parse(estimateText, nullptr, false);
        if (!e.is_discarded())
            d.estimate = std::move(e);
    }
    return d;
}

json shadesJson(const std::vector<ShadeChoice> &shades)
{
    json list = json::array();
    for (const auto &s : shades)
        list.push_back(json{{"surface", s.surface}, {"code", s.code}, {"name", s.name}, {"hex", s.hex}});
    return list;
}

// Must keep the shape of the pattern in addServicePictureRoutes, or the address leads nowhere.
std::string pictureUrl(const std::string &requestId)
{
    return std::string(paths::kApi) + "/services/requests/" + requestId + "/picture";
}

EncodedPicture reencodePicture(const std::string &bytes, const std::string &declaredType)
{
    const HttpError notAnImage(415, "The picture must be a whole PNG or JPEG image");
    // The bytes decide what the file is, the declared type must say the same, and the file must
    // end where its format ends: Qt's decoders fill in a cut-off picture instead of failing.
    const char *format = nullptr;
    // The end marker starts with zero bytes, so its std::string is given the length 12; without it
    // the text would end at the first zero. Anything after the end marker makes the file fail this
    // test.
    if (declaredType == "image/png" && bytes.size() > 8 + 12 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 &&
        bytes.compare(bytes.size() - 12, 12, std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12)) == 0)
        format = "png";
    else if (declaredType == "image/jpeg" && bytes.size() > 4 && bytes.compare(0, 3, "\xff\xd8\xff") == 0 &&
             bytes.compare(bytes.size() - 2, 2, "\xff\xd9") == 0)
        format = "jpeg";
    if (!format)
        throw notAnImage;
    // A picture of 8000 by 8000 pixels takes 256 MB while it is decoded, however small its file:
    // two at a time bound what uploads at once can take.
    static std::counting_semaphore<2> decoders(2);
    // Taken only after the cheap checks, so a file refused by its bytes doesn't wait. A third
    // upload blocks here until one of two is done.
    decoders.acquire();
    // Gives the place back on every way out, the throws below included; a lost one would leave
    // fewer decoders for the life of the process.
    struct Release {
        ~Release() { decoders.release(); }
    } release;
    // fromRawData doesn't copy, so bytes must stay unchanged while the reader is in use.
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer in(&data);
    in.open(QIODevice::ReadOnly);
    QImageReader reader(&in, format);
    // Turns the pixels as the file's orientation note asks, so the new file looks right without
    // that note. Width and height may swap, which is harmless as both have the same limit.
    reader.setAutoTransform(true);
    // The size from the header, before any pixel memory is taken.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        throw notAnImage;
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        throw HttpError(415, "The picture must be at most " + std::to_string(kMaxPictureSide) + " by " +
                                 std::to_string(kMaxPictureSide) + " pixels");
    QImage image;
    if (!reader.read(&image) || image.isNull())
        throw notAnImage;
    EncodedPicture out;
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    bool written;
    // The type follows from the pixels, not from what was sent: a fully opaque PNG is stored as a
    // JPEG.
    if (seeThrough(image)) {
        written = image.save(&buffer, "PNG");
        out.type = "image/png";
        out.extension = "png";
    } else {
        // RGB32 drops the alpha channel, which loses nothing here because every pixel is opaque.
        written = image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", 90);
        out.type = "image/jpeg";
        out.extension = "jpg";
    }
    // Not an HttpError: the sent picture was readable, so the failure is the server's.
    if (!written)
        throw std::runtime_error("the picture could not be encoded");
    out.bytes.assign(encoded.constData(), size_t(encoded.size()));
    return out;
}

std::string writePictureFile(const std::string &dir, const EncodedPicture &picture)
{
    namespace fs = std::filesystem;
    const std::string name = "picture-" + security::newUrlSecret() + "." + picture.extension;
    std::error_code ec;
    // An error here is not looked at, because without the folder the write below fails and throws.
    fs::create_directories(dir, ec);
    const fs::path target = fs::path(dir) / name;
    // The picture is written under a temporary name in the same folder and then renamed, so the
    // final name never stands for a half-written file.
    const fs::path temp = target.string() + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(picture.bytes.data(), std::streamsize(picture.bytes.size()));
        // Flushing before the test brings out errors that buffering would hide, such as a full
        // disk. A file that could not be opened also ends here.
        if (!out.flush())
            throw std::runtime_error("cannot write " + temp.string());
    }
    fs::rename(temp, target);
    return name;
}

// An empty ownerId switches the owner check off, so a caller acting for a user must pass that
// user's id. A missing row, another owner, no picture and an unreadable file all give nullopt.
std::optional<StoredPicture> storedPicture(Db &db, const std::string &dir, const std::string &requestId,
                                           const std::string &ownerId)
{
    std::string name;
    StoredPicture picture;
    {
        auto q = db.query("SELECT picture_file, picture_type FROM service_requests WHERE id = ? "
                          "AND (? = '' OR user_id = ?) AND picture_file IS NOT NULL",
                          requestId, ownerId, ownerId);
        if (!q.next())
            return std::nullopt;
        name = q.text(0);
        picture.type = q.text(1);
    }
    // Names are the server's own, but a name with a path in it is never followed.
    if (name.empty() || name.find('/') != std::string::npos || name[0] == '.')
        return std::nullopt;
    std::ifstream in(std::filesystem::path(dir) / name, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    picture.bytes = std::move(bytes).str();
    return picture;
}

void addServicePictureRoutes(HardenedServer &svr, ServerContext &ctx)
{
    // Group 1 is the request id, which both handlers read as req.matches[1]. They hold ctx by
    // reference, so it must outlive the server.
    const std::string picture = std::string(paths::kApi) + R"(/services/requests/([^/]+)/picture)";

    // The picture of the token's own request; a second one replaces the first.
    svr.post(
        picture,
        route([&ctx](const httplib::Request &req, httplib::Response &res) {
            Db &db = Db::local();
            const std::string user = requireUser(req);
            const std::string id = req.matches[1];
            {
                // Checked before the costly decoding. Someone else's request gets the same 404 as
                // one that doesn't exist.
                auto q = db.query("SELECT 1 FROM service_requests WHERE id = ? AND user_id = ?", id, user);
                if (!q.next())
                    throw HttpError(404, "You have no service request with this id");
            }
            std::string type = req.get_header_value("Content-Type");
            // Parameters and case don't matter: "Image/JPEG; q=1" becomes "image/jpeg". Without a
            // semicolon, find gives npos and the whole value is kept.
            type = trimSpaces(type.substr(0, type.find(';')));
            for (auto &c : type)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            if (type != "image/jpeg" && type != "image/png")
                throw HttpError(415, "The picture must be sent as image/jpeg or image/png");
            const EncodedPicture encoded = reencodePicture(req.body, type);
            // The file comes before the row, so a committed row names a file that is already
            // complete.
            const std::string name = writePictureFile(ctx.uploadsDir, encoded);
            std::string old;
            try {
                Transaction tx(db);
                {
                    // Read in the same transaction as the update, so that old is the name this
                    // upload really replaces.
                    auto q = db.query("SELECT COALESCE(picture_file, '') FROM service_requests WHERE id = ?", id);
                    if (q.next())
                        old = q.text(0);
                }
                db.run("UPDATE service_requests SET picture_file = ?, picture_type = ? WHERE id = ?", name,
                       encoded.type, id);
                tx.commit();
            } catch (...) {
                std::error_code ec;
                // The row was not changed, so nothing refers to the new file. The error code form
                // keeps a failed removal from hiding the exception being passed on.
                std::filesystem::remove(std::filesystem::path(ctx.uploadsDir) / name, ec);
                throw;
            }
            // The old file goes only after the commit; until then the row may still name it. A
            // failed removal leaves a stray file but doesn't fail the upload.
            if (!old.empty() && old.find('/') == std::string::npos) {
                std::error_code ec;
                std::filesystem::remove(std::filesystem::path(ctx.uploadsDir) / old, ec);
            }
            reply(res, serviceDataJson(db, id), "The picture is attached", 200);
        }),
        kMaxPictureBytes);

    // Only the owner's token reads it; for anyone else there is nothing at this address.
    svr.Get(picture, route([&ctx](const httplib::Request &req, httplib::Response &res) {
                const HttpError missing(404, "There is no picture here");
                if (bearerToken(req).empty())
                    throw missing;
                std::string user;
                // A refused token is answered like a missing picture, so the reply doesn't tell
                // whether the request exists.
                try {
                    user = requireUser(req);
                } catch (const HttpError &) {
                    throw missing;
                }
                const auto picture = storedPicture(Db::local(), ctx.uploadsDir, req.matches[1], user);
                if (!picture)
                    throw missing;
                // The picture belongs to one user, so shared caches must not keep it.
                res.set_header("Cache-Control", "private");
                // Makes browsers keep to the stored type instead of guessing one from the bytes.
                res.set_header("X-Content-Type-Options", "nosniff");
                res.set_content(picture->bytes, picture->type);
            }));
}

} // namespace tovira
