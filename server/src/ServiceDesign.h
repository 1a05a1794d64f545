#pragma once
// What a customer designed in the app and sends with a service request: the shades of the painted
// surfaces, the paint estimate made from them, and one painted picture. Seen by the request's own
// user (through the API) and by staff (through the console) only.
#include "Api.h"
#include "Database.h"

#include <optional>
#include <string>
#include <vector>

namespace tovira {

struct ShadeChoice {
    std::string surface, code, name, hex;
};

struct ServiceDesign {
    std::vector<ShadeChoice> shades;
    std::optional<json> estimate;
};

inline constexpr size_t kMaxDesignShades = 24;
inline constexpr size_t kMaxEstimateBytes = 16 * 1024;
inline constexpr size_t kMaxPictureBytes = 2 * 1024 * 1024;
inline constexpr int kMaxPictureSide = 8000;

// True when the body carries shades or an estimate (a request of an older app carries neither).
bool hasDesign(const json &body);
// The body's "shades" and "estimate", checked against the shade catalogue; problems go to errors.
ServiceDesign readServiceDesign(Db &db, const json &body, FieldErrors &errors);
// Stores a new request's design, inside the transaction that made the request.
void storeServiceDesign(Db &db, const std::string &requestId, const ServiceDesign &design);
// The stored design of a request (shades named from the catalogue as it is now).
ServiceDesign loadServiceDesign(Db &db, const std::string &requestId, const std::string &estimateText);

json shadesJson(const std::vector<ShadeChoice> &shades);
// The address the request's owner reads its picture from.
std::string pictureUrl(const std::string &requestId);

// "#rrggbb" of three channels.
std::string hexColour(int r, int g, int b);

// A picture checked by its bytes and a full decode, then re-encoded (JPEG, or PNG when it has
// transparency), which leaves nothing of the upload but its pixels.
struct EncodedPicture {
    std::string bytes, type, extension;
};
// Throws HttpError 415 for anything but a whole PNG or JPEG of the declared type, at most
// kMaxPictureSide pixels each way.
EncodedPicture reencodePicture(const std::string &bytes, const std::string &declaredType);
// Writes the picture to dir under a random name (atomically); returns the name.
std::string writePictureFile(const std::string &dir, const EncodedPicture &picture);
struct StoredPicture {
    std::string bytes, type;
};
// The picture stored for a request in dir, if there is one (and, with ownerId, the request is that user's).
std::optional<StoredPicture> storedPicture(Db &db, const std::string &dir, const std::string &requestId,
                                           const std::string &ownerId = {});

} // namespace tovira
