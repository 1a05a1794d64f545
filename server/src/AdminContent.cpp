// Console content, for admins: the shade catalogue (add, edit, retire, CSV out and in), the
// promotional banners, the FAQ lists (the express-painting questions among them) and the campaigns
// with their leads as CSV. Every change rebuilds the lists the app loads.
#include "AdminPage.h"
#include "Seed.h"
#include "ServiceDesign.h"

#include <cstdio>
#include <filesystem>

namespace tovira::admin {

namespace {

// The colour channels are written to the shades table as decimal text, so the pages read them with
// q.text and turn them into numbers here. Text that does not start with a number gives 0.
int channel(const std::string &s) { return std::atoi(s.c_str()); }

// Takes a colour in the form a browser's colour input sends, a hash and six hex digits in either
// case, and splits it into three channels. For #d9c8a9 it gives r 217, g 200 and b 169. On false
// the three outputs are left as they were, and the callers in this file leave them uninitialised,
// so the result has to be tested before they are used.
bool parseHexColour(const std::string &s, int &r, int &g, int &b)
{
    // The length is tested first, so s[0] and the three substr calls below stay within the string.
    // The digit search starts at index 1 because the hash is not in the set. With six hex digits
    // assured, std::stoi has nothing to throw about.
    if (s.size() != 7 || s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        return false;
    r = std::stoi(s.substr(1, 2), nullptr, 16);
    g = std::stoi(s.substr(3, 2), nullptr, 16);
    b = std::stoi(s.substr(5, 2), nullptr, 16);
    return true;
}

// Brings a code to its stored form: trimmed, then upper case, then checked. " ab-12 " becomes
// "AB-12", while "AB 12" is refused for the inner space. The add form, the edit form and the
// import go through here, so their lookups by shade_code compare like with like.
std::string shadeCode(const std::string &raw)
{
    std::string code = trimSpaces(raw);
    // The cast matters: std::toupper is undefined for negative values, which a plain char can hold
    // for bytes outside ASCII.
    for (auto &c : code)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    // The permitted set lists capitals alone, so this test has to come after the loop above;
    // before it, any lower-case letter would be refused.
    if (code.empty() || code.size() > 16 || code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-") != std::string::npos)
        throw HttpError::field(400, "code", "A shade code is 1 to 16 letters, digits or dashes");
    return code;
}

// Unlike the name, a family is required. The limit of 60 counts bytes, so text with letters
// outside ASCII reaches it with fewer characters.
std::string family(const std::string &raw)
{
    const std::string f = trimSpaces(raw);
    if (f.empty() || f.size() > 60 || !isCleanText(f))
        throw HttpError::field(400, "family", "Name the shade's family (at most 60 characters)");
    return f;
}

// A shade's name as shown in the app; empty leaves the naming to the catalogue (a name near its colour).
std::string shadeName(const std::string &raw)
{
    // Empty text passes on purpose. The add and edit handlers store it as it is and then call
    // nameNewShades; the import treats it as "keep the present name" for a shade it already knows.
    const std::string n = trimSpaces(raw);
    if (n.size() > 60 || !isCleanText(n))
        throw HttpError::field(400, "name", "A shade's name is at most 60 characters of plain text");
    return n;
}

// A date of the form YYYY-MM-DD, or empty.
std::string dateField(const Form &form, const std::string &key, const char *label)
{
    // The key is handed back in the error so that the form can point at the right input, and the
    // label starts the message the admin reads.
    const std::string v = trimSpaces(field(form, key));
    if (v.empty())
        return v;
    // The final %c is there to catch anything after the day: sscanf returns 3 when the text ends
    // there and 4 when a further character follows. "2024-05-011" already fails on its length of
    // 11.
    int y = 0, m = 0, d = 0;
    char tail = 0;
    if (v.size() != 10 || std::sscanf(v.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 || y < 2000 || y > 2200 ||
        m < 1 || m > 12 || d < 1 || d > 31)
        throw HttpError::field(400, key, std::string(label) + " must be a date (YYYY-MM-DD)");
    return v;
}

// Gives the id for the next insert, 1 for an empty table. Callers run it inside the transaction
// that does the insert, so the number and the row belong to one unit of work. The table name is
// joined into the SQL because a table cannot be a bound parameter; pass a literal, as the callers
// here do, and not text from a request.
int64_t nextId(Db &db, const char *table)
{
    // The maximum covers rows marked as deleted too, so shades and banners keep their numbers
    // after deletion. Questions are removed outright, so deleting the one with the highest id
    // frees that id for the next question.
    auto q = db.query(std::string("SELECT COALESCE(MAX(id), 0) + 1 FROM ") + table);
    q.next();
    return q.i64(0);
}

// One CSV record per line (quoted fields may hold commas and doubled quotes, not line breaks).
std::vector<std::string> csvFields(const std::string &line)
{
    // Starting with one empty field keeps out.back() valid from the first character, and makes an
    // empty line one empty field rather than none.
    std::vector<std::string> out(1);
    bool quoted = false;
    // A small state machine: a quote outside quotes opens a quoted stretch, and inside one a comma
    // is ordinary text. The line A1,"x, ""y""" gives two fields, A1 and x, "y". A quoted stretch
    // still open at the end of the line simply ends there.
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Two quotes in a row inside quotes stand for one literal quote. This test must come
            // before the closing-quote test, or the first of the pair would end the quoted
            // stretch. The extra increment skips the second quote, and the bound on i + 1 covers a
            // quote that ends the line.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                out.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                out.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            // A comma outside quotes opens a new field at once, so "a," has two fields, the last
            // one empty. The import counts fields, so a trailing comma matters there.
            out.emplace_back();
        } else if (c != '\r') {
            out.back() += c;
        }
    }
    // Trimming comes after the quotes are gone, so spaces at the ends of a quoted field are
    // removed as well.
    for (auto &f : out)
        f = trimSpaces(f);
    return out;
}

// The attachment header makes the browser save the answer instead of showing it. The file name
// goes between the quotes without escaping, so it should stay a fixed name without quotes, as with
// both callers here.
void sendCsv(httplib::Response &res, const std::string &fileName, const std::string &csv)
{
    securityHeaders(res);
    res.set_header("Content-Disposition", "attachment; filename=\"" + fileName + "\"");
    res.set_content(csv, "text/csv; charset=utf-8");
}

} // namespace

// Registers the routes once; the lambdas run later, per request, and fetch their own connection
// through Db::local(). The changing handlers share one order: check the fields, open a
// transaction, write, audit, commit, rebuild the app's lists with contentChanged, then answer with
// done. An HttpError thrown before the commit leaves the change uncommitted and the lists
// untouched. Keep that order when adding a route.
void addAdminContentPages(HardenedServer &svr, ServerContext &ctx)
{
    // The lambdas that capture this by reference refer to the cache object inside ctx, not to this
    // local name, so they stay usable after the function returns. The context must therefore
    // outlive the server.
    StaticCache &cache = ctx.cache;

    // Shades.
    page(svr, "/admin/shades", kAdmin, [](const httplib::Request &req, httplib::Response &res, const Staff &who) {
        Db &db = Db::local();
        const Form query = queryOf(req);
        std::string search = trimSpaces(field(query, "q"));
        // The same limit as the search input's maxlength, repeated here because a hand-written
        // address does not pass through the input.
        if (search.size() > 40)
            search.resize(40);
        const int pageNo = int(query.count("page") ? number(query, "page", "The page", 1, 100000) : 1);
        // The query asks for one row more than a page shows. If 51 come back there is a further
        // page, which saves a separate count. Page 3 starts at offset 100.
        const int per = 50;
        // A search matches the start of a code, the family or the name, whatever the case.
        std::string upperSearch = search;
        // The typed text is raised here and compared with UPPER(family) and UPPER(name) in the
        // query. The code column needs no UPPER, since shadeCode stores codes in capitals.
        for (auto &c : upperSearch)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        // The first parameter is the search text itself: when it is empty the condition holds for
        // the whole catalogue and the LIKE patterns do not matter. Retired shades are listed with
        // the others; those marked as deleted are not. Ordering by id keeps the pages steady from
        // one request to the next.
        auto q = db.query("SELECT id, shade_code, r, g, b, family, is_active, name FROM shades WHERE is_deleted = 0 AND "
                          "(? = '' OR shade_code LIKE ? OR UPPER(family) LIKE ? OR UPPER(name) LIKE ?) ORDER BY id "
                          "LIMIT ? OFFSET ?",
                          search, upperSearch + "%", "%" + upperSearch + "%", "%" + upperSearch + "%", per + 1,
                          int64_t(pageNo - 1) * per);
        std::string rows;
        int n = 0;
        while (q.next()) {
            // The extra 51st row is counted but not drawn: n reaches 51, the loop stops, and n >
            // per tells the pager below that there is a next page.
            if (++n > per)
                break;
            const std::string hex = hexColour(channel(q.text(2)), channel(q.text(3)), channel(q.text(4)));
            rows += "<tr><td>" + swatch(hex) + "</td><td><a href=\"/admin/shades/" + std::to_string(q.i64(0)) + "\">" +
                    esc(q.text(1)) + "</a></td><td>" + esc(q.text(7)) + "</td><td>" + esc(q.text(5)) + "</td><td>" + hex + " (" + esc(q.text(2)) + ", " +
                    esc(q.text(3)) + ", " + esc(q.text(4)) + ")</td><td>" + (q.flag(6) ? "in the catalogue" : "retired") +
                    "</td></tr>";
        }
        std::string families;
        {
            // These are suggestions for the family input, not a closed list: a new family can be
            // typed. The query has no filter, so families of retired and deleted shades are
            // offered too.
            auto f = db.query("SELECT DISTINCT family FROM shades ORDER BY family");
            while (f.next())
                families += "<option value=\"" + esc(f.text(0)) + "\">";
        }
        std::string body =
            "<h1>Shades</h1><form method=\"get\" action=\"/admin/shades\" class=\"filters\" role=\"search\"><label "
            "for=\"q\">Code, name or family</label><input id=\"q\" name=\"q\" maxlength=\"40\" value=\"" +
            esc(search) +
            "\"><button type=\"submit\">Search</button></form><p><a href=\"/admin/shades.csv\" download>Export the "
            "catalogue as CSV</a></p><table><caption>The catalogue</caption><thead><tr><th scope=\"col\">Colour</th><th "
            "scope=\"col\">Code</th><th scope=\"col\">Name</th><th scope=\"col\">Family</th><th scope=\"col\">Value</th><th scope=\"col\">State</th>"
            "</tr></thead><tbody>" +
            (rows.empty() ? "<tr><td colspan=\"6\">No shade matches.</td></tr>" : rows) + "</tbody></table>" +
            pager("/admin/shades", queryString({{"q", search}}), pageNo, n > per) +
            "<h2>Add a shade</h2><form method=\"post\" action=\"/admin/shades\" class=\"stack\">" + csrfField(who) +
            "<label for=\"code\">Code</label><input id=\"code\" name=\"code\" required maxlength=\"16\">"
            "<label for=\"name\">Name (optional: left empty, the catalogue gives one)</label><input id=\"name\" "
            "name=\"name\" maxlength=\"60\">"
            "<label for=\"colour\">Colour</label><input id=\"colour\" name=\"colour\" type=\"color\" value=\"#d9c8a9\">"
            "<label for=\"family\">Family</label><input id=\"family\" name=\"family\" required maxlength=\"60\" "
            "list=\"families\"><datalist id=\"families\">" +
            families +
            "</datalist><button type=\"submit\">Add the shade</button></form><h2>Import shades</h2><p>A CSV file with "
            "the header <code>code,r,g,b,family,active,name</code> (active and name may be left out); a known code is "
            "updated, a new one added.</p>" +
            "<form method=\"post\" action=\"/admin/shades/import\" class=\"stack upload\" data-upload>" + csrfField(who) +
            "<label for=\"csv\">CSV file</label><input id=\"csv\" name=\"file\" type=\"file\" required "
            "accept=\".csv,text/csv\" data-type=\"text/csv\"><button type=\"submit\">Import</button><p class=\"error\" "
            "role=\"alert\" aria-live=\"polite\"></p></form>";
        sendHtml(res, layout(who, "Shades", body));
    });

    // Writes the columns in the order the import expects, so an exported file can be edited and
    // brought back in. Retired shades are included with active 0; deleted ones are left out. The
    // text columns go through csvCell, as they may hold commas or quotes, while the channels are
    // plain numbers.
    page(svr, "/admin/shades.csv", kAdmin, [](const httplib::Request &, httplib::Response &res, const Staff &) {
        Db &db = Db::local();
        std::string csv = "code,r,g,b,family,active,name\n";
        auto q = db.query("SELECT shade_code, r, g, b, family, is_active, name FROM shades WHERE is_deleted = 0 ORDER BY id");
        while (q.next())
            csv += csvCell(q.text(0)) + "," + q.text(1) + "," + q.text(2) + "," + q.text(3) + "," + csvCell(q.text(4)) + "," +
                   (q.flag(5) ? "1" : "0") + "," + csvCell(q.text(6)) + "\n";
        sendCsv(res, "tovira-shades.csv", csv);
    });

    action(svr, "/admin/shades", kAdmin,
           [&cache](const httplib::Request &req, httplib::Response &res, const Staff &who, const Form &form) {
               Db &db = Db::local();
               const std::string code = shadeCode(field(form, "code"));
               const std::string fam = family(field(form, "family"));
               const std::string name = shadeName(field(form, "name"));
               int r, g, b;
               if (!parseHexColour(field(form, "colour"), r, g, b))
                   throw HttpError::field(400, "colour", "Choose the colour");
               // Opened after the form checks, so a bad field costs no transaction. The duplicate
               // check, the choice of id and the insert then belong together.
               Transaction tx(db);
               {
                   // The braces end the query before the writes begin. There is no is_deleted
                   // condition, so the code of a deleted shade still counts as taken here; the
                   // import is the way to bring such a shade back.
                   auto q = db.query("SELECT 1 FROM shades WHERE shade_code = ?", code);
                   if (q.next())
                       throw HttpError::field(409, "code", "There is a shade " + code + " already");
               }
               const int64_t id = nextId(db, "shades");
               // The shade_sequence column gets the id as text. A new shade is in the catalogue
               // from the start, with is_active 1 and is_deleted 0.
               db.run("INSERT INTO shades(id, shade_sequence, shade_code, r, g, b, family, is_deleted, is_active, name) "
                      "VALUES(?,?,?,?,?,?,?,0,1,?)",
                      id, std::to_string(id), code, std::to_string(r), std::to_string(g), std::to_string(b), fam, name);
               // Runs after the insert and before the commit, so that a name given to a shade left
               // without one is saved together with the shade.
               nameNewShades(db);
               audit(db, who, "shade added", "shade " + code, hexColour(r, g, b) + ", " + fam);
               tx.commit();
               // Has to follow the commit, so that the app's lists are rebuilt from rows that are
               // really saved.
               contentChanged(db, cache);
               done(req, res, "/admin/shades/" + std::to_string(id));
           });

    // The pattern lets through one to nine digits, at most 999999999, so the id fits the BIGINT
    // cast and can go into the page's addresses without escaping. It also keeps this route apart
    // from /admin/shades/import.
    page(svr, R"(/admin/shades/(\d{1,9}))", kAdmin, [](const httplib::Request &req, httplib::Response &res, const Staff &who) {
        Db &db = Db::local();
        // A retired shade can still be opened, since this is where it is brought back; a deleted
        // one gives the 404 below.
        auto q = db.query("SELECT shade_code, r, g, b, family, is_active, name FROM shades WHERE id = CAST(? AS BIGINT) "
                          "AND is_deleted = 0",
                          std::string(req.matches[1]));
        if (!q.next())
            throw HttpError(404, "There is no such shade");
        const std::string id = req.matches[1];
        const std::string hex = hexColour(channel(q.text(1)), channel(q.text(2)), channel(q.text(3)));
        // Picks which of the two sibling routes the second form posts to, so the button offers the
        // opposite of the present state.
        const bool active = q.flag(5);
        std::string body = "<h1>Shade " + esc(q.text(0)) + "</h1><p class=\"big-swatch\">" + swatch(hex) + " " + hex +
                           "</p><form method=\"post\" action=\"/admin/shades/" + id + "\" class=\"stack\">" +
                           csrfField(who) + "<label for=\"code\">Code</label><input id=\"code\" name=\"code\" required "
                           "maxlength=\"16\" value=\"" + esc(q.text(0)) +
                           "\"><label for=\"name\">Name (optional: left empty, the catalogue gives one)</label><input "
                           "id=\"name\" name=\"name\" maxlength=\"60\" value=\"" + esc(q.text(6)) +
                           "\"><label for=\"colour\">Colour</label><input id=\"colour\" name=\"colour\" type=\"color\" "
                           "value=\"" + hex + "\"><label for=\"family\">Family</label><input id=\"family\" name=\"family\" "
                           "required maxlength=\"60\" value=\"" + esc(q.text(4)) +
                           "\"><button type=\"submit\">Save</button></form><form method=\"post\" action=\"/admin/shades/" +
                           id + "/" + (active ? "retire" : "restore") + "\" class=\"inline\">" + csrfField(who) +
                           "<button type=\"submit\">" + (active ? "Retire from the catalogue" : "Bring back") +
                           "</button></form><p><a href=\"/admin/shades\">All shades</a></p>";
        sendHtml(res, layout(who, "Shade " + q.text(0), body));
    });

    action(svr, R"(/admin/shades/(\d{1,9}))", kAdmin,
           [&cache](const httplib::Request &req, httplib::Response &res, const Staff &who, const Form &form) {
               Db &db = Db::local();
               const std::string id = req.matches[1];
               const std::string code = shadeCode(field(form, "code"));
               const std::string fam = family(field(form, "family"));
               const std::string name = shadeName(field(form, "name"));
               int r, g, b;
               if (!parseHexColour(field(form, "colour"), r, g, b))
                   throw HttpError::field(400, "colour", "Choose the colour");
               Transaction tx(db);
               {
                   // Leaving out the shade's own id lets an admin save a new colour or name with
                   // the code unchanged; without that condition the shade would clash with itself.
                   auto q = db.query("SELECT 1 FROM shades WHERE shade_code = ? AND id <> CAST(? AS BIGINT)", code, id);
                   if (q.next())
                       throw HttpError::field(409, "code", "There is a shade " + code + " already");
               }
               // The is_active column is left alone: retiring and bringing back have their own
               // routes. An emptied name is stored as empty, and nameNewShades is called below
               // before the commit.
               db.run("UPDATE shades SET shade_code = ?, r = ?, g = ?, b = ?, family = ?, name = ? WHERE id = CAST(? AS BIGINT) "
                      "AND is_deleted = 0",
                      code, std::to_string(r), std::to_string(g), std::to_string(b), fam, name, id);
               // No changed row means that the id is unknown or the shade is deleted. The throw
               // comes before the audit and the commit, so nothing is recorded for it.
               if (db.changes() == 0)
                   throw HttpError(404, "There is no such shade");
               nameNewShades(db);
               audit(db, who, "shade changed", "shade " + code, hexColour(r, g, b) + ", " + fam);
               tx.commit();
               contentChanged(db, cache);
               done(req, res, "/admin/shades/" + id);
           });

    // Retire and restore differ in a flag and a few words, so one handler is registered twice. The
    // flag is captured by value because the loop variable is gone by the time a request arrives.
    // The bound value is !retire: retiring stores false, restoring stores true.
    for (const bool retire : {true, false}) {
        action(svr, std::string(R"(/admin/shades/(\d{1,9})/)") + (retire ? "retire" : "restore"), kAdmin,
               [&cache, retire](const httplib::Request &req, httplib::Response &res, const Staff &who, const Form &) {
                   Db &db = Db::local();
                   const std::string id = req.matches[1];
                   Transaction tx(db);
                   db.run("UPDATE shades SET is_active = ? WHERE id = CAST(? AS BIGINT) AND is_deleted = 0", !retire, id);
                   if (db.changes() == 0)
                       throw HttpError(404, "There is no such shade");
                   audit(db, who, retire ? "shade retired" : "shade brought back", "shade " + id, "");
                   tx.commit();
                   contentChanged(db, cache);
                   done(req, res, "/admin/shades/" + id);
               });
    }

    action(
        svr, "/admin/shades/import", kAdmin,
        [&cache](const httplib::Request &req, httplib::Response &res, const Staff &who, const Form &) {
            Db &db = Db::local();
            // One checked line of the file. The name stays empty when the column is missing or
            // blank, which the update below takes as "leave the name alone".
            struct Row {
                std::string code, family, name;
                int r, g, b;
                bool active;
            };
            std::vector<Row> rows;
            size_t pos = 0, lineNo = 0;
            // The CSV is the request body itself, not a form field, which is why the Form
            // parameter has no name here.
            const std::string &body = req.body;
            // Cuts the body at line feeds. A last line without one runs to the end of the body;
            // pos then becomes size + 1 and the loop ends.
            while (pos < body.size()) {
                size_t end = body.find('\n', pos);
                if (end == std::string::npos)
                    end = body.size();
                std::string line = body.substr(pos, end - pos);
                pos = end + 1;
                // Counted before blank lines are skipped, so the number in an error message
                // matches the line an editor shows.
                ++lineNo;
                // Spreadsheet programs often put a UTF-8 byte order mark at the start of a CSV.
                // Left in place it would be part of the first header field, which would then not
                // equal "code".
                if (lineNo == 1 && line.compare(0, 3, "\xef\xbb\xbf") == 0)
                    line.erase(0, 3);
                if (trimSpaces(line).empty())
                    continue;
                // The text check gets a copy without the carriage return of a Windows line ending.
                // The line itself can keep it, because csvFields drops a carriage return outside
                // quotes.
                std::string flat = line;
                if (!flat.empty() && flat.back() == '\r')
                    flat.pop_back();
                if (!isCleanText(flat))
                    throw HttpError(415, "Line " + std::to_string(lineNo) + " is not plain text");
                auto f = csvFields(line);
                // The five required names must be there in this order and in lower case. The names
                // of columns six and seven are not compared; they are read by position as active
                // and name.
                if (lineNo == 1) {
                    if (f.size() < 5 || f[0] != "code" || f[1] != "r" || f[2] != "g" || f[3] != "b" || f[4] != "family")
                        throw HttpError(400, "The first line must be the header code,r,g,b,family,active");
                    continue;
                }
                const std::string where = "Line " + std::to_string(lineNo) + ": ";
                if (f.size() < 5 || f.size() > 7)
                    throw HttpError(400, where + "needs 5 to 7 fields");
                Row row;
                // The shared checks throw errors tied to a form field, which says little about a
                // file of many rows. Here they are thrown again with the line number in front.
                try {
                    row.code = shadeCode(f[0]);
                    row.family = family(f[4]);
                    if (f.size() > 6)
                        row.name = shadeName(f[6]);
                } catch (const HttpError &e) {
                    throw HttpError(400, where + e.message);
                }
                // Pointers to the three channels let one loop check and fill them; channel i comes
                // from field i + 1, since field 0 is the code.
                int *channels[] = {&row.r, &row.g, &row.b};
                for (int i = 0; i < 3; ++i) {
                    const std::string &v = f[size_t(i) + 1];
                    // The order of the tests matters: std::stoi is reached only when the text is
                    // one to three digits, so it can neither fail nor overflow. "255" and "007"
                    // pass, "256" and "-1" do not.
                    if (v.empty() || v.size() > 3 || v.find_first_not_of("0123456789") != std::string::npos ||
                        std::stoi(v) > 255)
                        throw HttpError(400, where + "r, g and b are whole numbers from 0 to 255");
                    *channels[i] = std::stoi(v);
                }
                // Only an exact 0 retires a shade. A missing column, an empty field or any other
                // text means active.
                row.active = f.size() < 6 || f[5] != "0";
                rows.push_back(row);
                // Tested after the push, so 20000 rows are accepted and the next one stops the
                // import.
                if (rows.size() > 20000)
                    throw HttpError(400, "At most 20000 shades at once");
            }
            if (rows.empty())
                throw HttpError(400, "The file holds no shade");
            Transaction tx(db);
            // Read once and then counted up by hand, which saves a query per row. It moves on only
            // after an insert, so updated rows use up no numbers.
            int64_t id = nextId(db, "shades");
            int added = 0, changed = 0;
            // Tries the update first and inserts when no row has that code. A code that appears
            // twice in the file is thus added by its first row and updated by its second, and the
            // audit counts one of each. The update also clears is_deleted, so a deleted shade
            // returns under its old id.
            for (const auto &row : rows) {
                // A row without a name keeps the shade's name.
                db.run("UPDATE shades SET r = ?, g = ?, b = ?, family = ?, is_active = ?, is_deleted = 0, "
                       "name = CASE WHEN ? = '' THEN name ELSE ? END WHERE shade_code = ?",
                       std::to_string(row.r), std::to_string(row.g), std::to_string(row.b), row.family, row.active,
                       row.name, row.name, row.code);
                if (db.changes() > 0) {
                    ++changed;
                    continue;
                }
                db.run("INSERT INTO shades(id, shade_sequence, shade_code, r, g, b, family, is_deleted, is_active, name) "
                       "VALUES(?,?,?,?,?,?,?,0,?,?)",
                       id, std::to_string(id), row.code, std::to_string(row.r), std::to_string(row.g),
                       std::to_string(row.b), row.family, row.active, row.name);
                ++id;
                ++added;
            }
            // Called once after the loop rather than per row; it still precedes the commit, so
            // names and rows are saved together.
            nameNewShades(db);
            audit(db, who, "shades imported", "shades",
                  std::to_string(added) + " added, " + std::to_string(changed) + " updated");
            tx.commit();
            contentChanged(db, cache);
            done(req, res, "/admin/shades");
        },
        true);

    // Banners.
    page(svr, "/admin/banners", kAdmin, [](const httplib::Request &, httplib::Response &res, const Staff &who) {
        Db &db = Db::local();
        std::string items;
        // Hidden banners are listed too, because this page is where they are switched on again.
        // The id settles the order between banners with the same sequence.
        auto q = db.query("SELECT id, name, description, sequence, image_url, is_active, starts, ends FROM banners "
                          "WHERE is_deleted = 0 ORDER BY sequence, id");
        while (q.next()) {
            const std::string id = std::to_string(q.i64(0));
            // Several copies of this form share one page, so the banner's id is added to the input
            // ids, keeping each label tied to its own input. The field names stay the same, as the
            // handler expects. The stored image_url is a path relative to the assets folder, shown
            // under /files/.
            items += "<li class=\"banner\"><img src=\"/files/" + esc(q.text(4)) + "\" alt=\"" + esc(q.text(1)) +
                     "\" width=\"270\" height=\"120\"><form method=\"post\" action=\"/admin/banners/" + id +
                     "\" class=\"stack\">" + csrfField(who) + "<label for=\"name-" + id + "\">Title</label><input id=\"name-" +
                     id + "\" name=\"name\" required maxlength=\"80\" value=\"" + esc(q.text(1)) + "\"><label for=\"desc-" +
                     id + "\">Text</label><input id=\"desc-" + id + "\" name=\"description\" maxlength=\"200\" value=\"" +
                     esc(q.text(2)) + "\"><label for=\"seq-" + id + "\">Order</label><input id=\"seq-" + id +
                     "\" name=\"sequence\" inputmode=\"numeric\" maxlength=\"4\" value=\"" + std::to_string(q.i64(3)) +
                     "\"><label for=\"starts-" + id + "\">Shown from</label><input id=\"starts-" + id +
                     "\" name=\"starts\" type=\"date\" value=\"" + esc(q.text(6)) + "\"><label for=\"ends-" + id +
                     "\">Shown until</label><input id=\"ends-" + id + "\" name=\"ends\" type=\"date\" value=\"" +
                     esc(q.text(7)) + "\"><label class=\"check\"><input type=\"checkbox\" name=\"active\" value=\"1\"" +
                     (q.flag(5) ? " checked" : "") + "> Shown in the app</label><button type=\"submit\">Save</button>"
                     "</form><form method=\"post\" action=\"/admin/banners/" + id + "/delete\" class=\"inline\">" +
                     csrfField(who) + "<button type=\"submit\">Delete</button></form></li>";
        }
        std::string body =
            "<h1>Banners</h1><ul class=\"banners\">" + (items.empty() ? "<li>No banner.</li>" : items) +
            "</ul><h2>Add a banner</h2><p>A PNG or JPEG picture of at most 1 MiB, best 1080 by 480 pixels.</p>"
            "<form method=\"post\" action=\"/admin/banners\" class=\"stack upload\" data-upload>" +
            csrfField(who) +
            "<label for=\"name\">Title</label><input id=\"name\" name=\"name\" required maxlength=\"80\"><label "
            "for=\"description\">Text</label><input id=\"description\" name=\"description\" maxlength=\"200\"><label "
            "for=\"sequence\">Order</label><input id=\"sequence\" name=\"sequence\" inputmode=\"numeric\" maxlength=\"4\" "
            "value=\"10\"><label for=\"starts\">Shown from</label><input id=\"starts\" name=\"starts\" type=\"date\"><label "
            "for=\"ends\">Shown until</label><input id=\"ends\" name=\"ends\" type=\"date\"><label for=\"image\">Picture"
            "</label><input id=\"image\" name=\"file\" type=\"file\" required accept=\"image/png,image/jpeg\"><button "
            "type=\"submit\">Upload the banner</button><p class=\"error\" role=\"alert\" aria-live=\"polite\"></p></form>";
        sendHtml(res, layout(who, "Banners", body));
    });

    // What adding and editing a banner have in common. The dates stay as text and are empty when
    // no day was given.
    struct BannerFields {
        std::string name, description, starts, ends;
        int64_t sequence;
    };
    // Captures nothing, so both handlers below can hold a copy of it. The values are matched to
    // the struct's members by position: four of them are strings, so swapping two would still
    // compile and put the text in the wrong column. An empty order becomes 10, the same value the
    // add form suggests.
    auto bannerFields = [](const Form &form) {
        BannerFields b{text(form, "name", "The title", 80), text(form, "description", "The text", 200, false),
                       dateField(form, "starts", "The first day"), dateField(form, "ends", "The last day"),
                       field(form, "sequence").empty() ? 10 : number(form, "sequence", "The order", 0, 9999)};
        // Dates written as YYYY-MM-DD sort as text in calendar order, so a string comparison is
        // enough: "2024-02-01" comes before "2024-10-01". The same day for both is allowed.
        if (!b.starts.empty() && !b.ends.empty() && b.ends < b.starts)
            throw HttpError::field(400, "ends", "The last day comes before the first");
        return b;
    };

    action(
        svr, "/admin/banners", kAdmin,
        [&cache, &ctx, bannerFields](const httplib::Request &req, httplib::Response &res, const Staff &who,
                                     const Form &query) {
            Db &db = Db::local();
            // Checked before the picture is stored, so a refused title or date leaves no file
            // behind.
            const BannerFields b = bannerFields(query);
            const std::string url = storeUpload(ctx.assetsDir, "banners", "banner", req, UploadKind::Image);
            // The picture is already on disk at this point, and a database transaction cannot undo
            // that. If anything up to the commit throws, the file is removed by hand.
            try {
                Transaction tx(db);
                const int64_t id = nextId(db, "banners");
                db.run("INSERT INTO banners(id, name, description, sequence, image_url, is_active, is_deleted, starts, ends) "
                       "VALUES(?,?,?,?,?,1,0,?,?)",
                       id, b.name, b.description, b.sequence, url, b.starts, b.ends);
                audit(db, who, "banner added", "banner " + std::to_string(id), b.name);
                tx.commit();
            } catch (...) {
                // The error_code form of remove does not throw on a file system error, so a failed
                // clean-up cannot replace the error that brought us here. That first error is then
                // passed on.
                std::error_code ec;
                std::filesystem::remove(ctx.assetsDir + "/" + url, ec);
                throw;
            }
            // Kept outside the try block: once the banner is committed, an error in the rebuild
            // must not delete the picture its row points to.
            contentChanged(db, cache);
            done(req, res, "/admin/banners");
        },
        true);

    action(svr, R"(/admin/banners/(\d{1,9}))", kAdmin,
           [&cache, bannerFields](const httplib::Request &req, httplib::Response &res, const Staff &who, const Form &form) {
               Db &db = Db::local();
               const std::string id = req.matches[1];
               const BannerFields b = bannerFields(form);
               Transaction tx(db);
               // Browsers do not send an unticked checkbox, so a missing "active" field means
               // hidden. The picture is not among the columns; showing another one takes a new
               // banner.
               db.run("UPDATE banners SET name = ?, description = ?, sequence = ?, starts = ?, ends = ?, is_active = ? "
                      "WHERE id = CAST(? AS BIGINT) AND is_deleted = 0",
                      b.name, b.description, b.sequence, b.starts, b.ends, field(form, "active") == "1", id);
               if (db.changes() == 0)
                   throw HttpError(404, "There is no such banner");
               audit(db, who, "banner changed", "banner " + id, b.name);
               tx.commit();
               contentChanged(db, cache);
               done(req, res, "/admin/banners");
           });

    action(svr, R"(/admin/banners/(\d{1,9})/delete)", kAdmin,
           [&cache](const httplib::Request &req, httplib::Response &res, const Staff &who, const Form &) {
               Db &db = Db::local();
               const std::string id = req.matches[1];
               Transaction tx(db);
               // Marks the row and leaves it and its picture file in place. The page above and the
               // edit handler filter on is_deleted, so the banner is gone for the admin as well.
               db.run("UPDATE banners SET is_deleted = 1 WHERE id = CAST(? AS BIGINT)", id);
               if (db.changes() == 0)
                   throw HttpError(404, "There is no such banner");
               audit(db, who, "banner deleted", "banner " + id, "");
               tx.commit();
               contentChanged(db, cache);
               done(req, res, "/admin/banners");
           });

    // Questions and answers, one list per page of the app.
    page(svr, "/admin/faq", kAdmin, [](const httplib::Request &, httplib::Response &res, const Staff &who) {
        Db &db = Db::local();
        // The names are gathered first because they are used twice: for the sections of questions
        // and for the choice in the add form.
        std::vector<std::string> lists;
        {
            auto q = db.query("SELECT DISTINCT list FROM faqs ORDER BY list");
            while (q.next())
                lists.push_back(q.text(0));
        }
        std::string body = "<h1>Questions and answers</h1>";
        for (const auto &list : lists) {
            body += "<section><h2>" + esc(list) + "</h2><ol class=\"faq\">";
            // The sequence sets the order within a list and the id settles ties, so questions with
            // equal numbers do not change places between loads.
            auto q = db.query("SELECT id, sequence, title, answer FROM faqs WHERE list = ? ORDER BY sequence, id", list);
            while (q.next()) {
                const std::string id = std::to_string(q.i64(0));
                body += "<li><form method=\"post\" action=\"/admin/faq/" + id + "\" class=\"stack\">" + csrfField(who) +
                        "<label for=\"title-" + id + "\">Question</label><input id=\"title-" + id +
                        "\" name=\"title\" required maxlength=\"200\" value=\"" + esc(q.text(2)) +
                        "\"><label for=\"answer-" + id + "\">Answer</label><textarea id=\"answer-" + id +
                        "\" name=\"answer\" rows=\"3\" required maxlength=\"2000\">" + esc(q.text(3)) +
                        "</textarea><label for=\"seq-" + id + "\">Order</label><input id=\"seq-" + id +
                        "\" name=\"sequence\" inputmode=\"numeric\" maxlength=\"4\" value=\"" + std::to_string(q.i64(1)) +
                        "\"><div class=\"row\"><button type=\"submit\">Save</button></div></form><form method=\"post\" "
                        "action=\"/admin/faq/" + id + "/delete\" class=\"inline\">" + csrfField(who) +
                        "<button type=\"submit\">Delete</button></form></li>";
            }
            body += "</ol></section>";
        }
        std::string options;
        for (const auto &list : lists)
            options += "<option>" + esc(list) + "</option>";
        // The order starts at 99, so a new question lands after those with lower numbers unless
        // the admin picks another place.
        body += "<h2>Add a question</h2><form method=\"post\" action=\"/admin/faq\" class=\"stack\">" + csrfField(who) +
                "<label for=\"list\">List</label><select id=\"list\" name=\"list\">" + options +
                "</select><label for=\"title\">Question</label><input id=\"title\" name=\"title\" required "
                "maxlength=\"200\"><label for=\"answer\">Answer</label><textarea id=\"answer\" name=\"answer\" rows=\"3\" "
                "required maxlength=\"2000\"></textarea><label for=\"sequence\">Order</label><input id=\"sequence\" "
                "name=\"sequence\" inputmode=\"numeric\" maxlength=\"4\" value=\"99\"><button type=\"submit\">Add</button>"
                "</form>";
        sendHtml(res, layout(who, "FAQ", body));
    });

    action(svr, "/admin/faq", kAdmin,
           [&cache](const httplib::Request &req, httplib::Response &res, const Staff &who, const Form &form) {
               Db &db = Db::local();
               // Not checked for form or length here, because the query below accepts it only if
               // it equals the name of an existing list exactly.
               const std::string list = field(form, "list");
               const std::string title = text(form, "title", "The question", 200);
               const std::string answer = text(form, "answer", "The answer", 2000);
               const int64_t sequence = number(form, "sequence", "The order", 0, 9999);
               Transaction tx(db);
               {
                   // The app reads the lists the server started with; a new list would have no route.
                   auto q = db.query("SELECT 1 FROM faqs WHERE list = ?", list);
                   if (!q.next())
                       throw HttpError::field(400, "list", "Choose one of the lists");
               }
               const int64_t id = nextId(db, "faqs");
               db.run("INSERT INTO faqs(id, list, sequence, title, answer) VALUES(?,?,?,?,?)", id, list, sequence, title,
                      answer);
               audit(db, who, "question added", "faq " + std::to_string(id), list + ": " + title);
               tx.commit();
               contentChanged(db, cache);
               done(req, res, "/admin/faq");
           });

    // Changes the wording and the order but not the list: to move a question, add it to the other
    // list and delete it here.
    action(svr, R"(/admin/faq/(\d{1,9}))", kAdmin,
           [&cache](const httplib::Request &req, httplib::Response &res, const Staff &who, const Form &form) {
               Db &db = Db::local();
               const std::string id = req.matches[1];
               const std::string title = text(form, "title", "The question", 200);
               const std::string answer = text(form, "answer", "The answer", 2000);
               const int64_t sequence = number(form, "sequence", "The order", 0, 9999);
               Transaction tx(db);
               db.run("UPDATE faqs SET title = ?, answer = ?, sequence = ? WHERE id = CAST(? AS BIGINT)", title, answer,
                      sequence, id);
               if (db.changes() == 0)
                   throw HttpError(404, "There is no such question");
               audit(db, who, "question changed", "faq " + id, title);
               tx.commit();
               contentChanged(db, cache);
               done(req, res, "/admin/faq");
           });

    action(svr, R"(/admin/faq/(\d{1,9})/delete)", kAdmin,
           [&cache](const httplib::Request &req, httplib::Response &res, const Staff &who, const Form &) {
               Db &db = Db::local();
               const std::string id = req.matches[1];
               Transaction tx(db);
               // Removes the row itself, unlike shades and banners, which are only marked. Lists
               // exist through their questions alone: when the last one goes, the list disappears
               // from the page and the add handler no longer accepts its name.
               db.run("DELETE FROM faqs WHERE id = CAST(? AS BIGINT)", id);
               if (db.changes() == 0)
                   throw HttpError(404, "There is no such question");
               audit(db, who, "question deleted", "faq " + id, "");
               tx.commit();
               contentChanged(db, cache);
               done(req, res, "/admin/faq");
           });

    // Campaigns: the app shows the first active one; leads are the requests made under a campaign.
    page(svr, "/admin/campaigns", kAdmin, [](const httplib::Request &, httplib::Response &res, const Staff &who) {
        Db &db = Db::local();
        std::string rows;
        // Stopped campaigns are shown as well, each with the button for the opposite of its
        // present state.
        auto q = db.query("SELECT id, name, is_active FROM campaigns ORDER BY id");
        while (q.next()) {
            const std::string id = std::to_string(q.i64(0));
            const bool active = q.flag(2);
            rows += "<tr><td>" + esc(q.text(1)) + "</td><td>" + (active ? "running" : "stopped") +
                    "</td><td><form method=\"post\" action=\"/admin/campaigns/" + id + "/" + (active ? "stop" : "start") +
                    "\" class=\"inline\">" + csrfField(who) + "<button type=\"submit\">" + (active ? "Stop" : "Start") +
                    "</button></form></td></tr>";
        }
        int64_t leads = 0;
        {
            auto c = db.query("SELECT COUNT(*) FROM service_requests WHERE is_campaign_lead = 1");
            if (c.next())
                leads = c.i64(0);
        }
        std::string recent;
        {
            // The page shows the newest 20 leads, while the count above covers all of them. The
            // LEFT JOIN keeps a lead whose district is not set or not known.
            auto l = db.query("SELECT r.work_id, r.created, r.customer_name, r.customer_phone, ds.name FROM service_requests r "
                              "LEFT JOIN districts ds ON ds.id = r.district_id WHERE r.is_campaign_lead = 1 "
                              "ORDER BY r.created DESC LIMIT 20");
            while (l.next())
                recent += "<tr><td>" + esc(l.text(0)) + "</td><td>" + dateTime(l.i64(1)) + "</td><td>" + esc(l.text(2)) +
                          "</td><td>" + esc(l.text(3)) + "</td><td>" + esc(l.text(4)) + "</td></tr>";
        }
        std::string body =
            "<h1>Campaigns</h1><p>The app shows the running campaign; starting one stops the others.</p><table><caption>"
            "Campaigns</caption><thead><tr><th scope=\"col\">Name</th><th scope=\"col\">State</th><th scope=\"col\">"
            "Change</th></tr></thead><tbody>" +
            rows + "</tbody></table><h2>Add a campaign</h2><form method=\"post\" action=\"/admin/campaigns\" class=\"stack\">" +
            csrfField(who) +
            "<label for=\"name\">Name</label><input id=\"name\" name=\"name\" required maxlength=\"100\"><button "
            "type=\"submit\">Add (stopped)</button></form><h2>Campaign leads</h2><p>" +
            std::to_string(leads) +
            " lead(s). <a href=\"/admin/campaigns/leads.csv\" download>Export every lead as CSV</a></p><table><caption>"
            "The latest leads</caption><thead><tr><th scope=\"col\">Work</th><th scope=\"col\">Received</th><th "
            "scope=\"col\">Name</th><th scope=\"col\">Mobile</th><th scope=\"col\">District</th></tr></thead><tbody>" +
            (recent.empty() ? "<tr><td colspan=\"5\">None yet.</td></tr>" : recent) + "</tbody></table>";
        sendHtml(res, layout(who, "Campaigns", body));
    });

    page(svr, "/admin/campaigns/leads.csv", kAdmin, [](const httplib::Request &, httplib::Response &res, const Staff &) {
        Db &db = Db::local();
        std::string csv = "work,received,name,mobile,district,thana,address,service,details\n";
        // Exports the leads oldest first, with no limit. District and thana are LEFT JOINs, so a
        // lead without them keeps its line. The service type is a plain JOIN, so a lead appears
        // only if its type_id has a row in service_types.
        auto q = db.query("SELECT r.work_id, r.created, r.customer_name, r.customer_phone, ds.name, th.name, r.address, "
                          "st.name, r.detail FROM service_requests r JOIN service_types st ON st.id = r.type_id "
                          "LEFT JOIN districts ds ON ds.id = r.district_id LEFT JOIN thanas th ON th.id = r.thana_id "
                          "WHERE r.is_campaign_lead = 1 ORDER BY r.created");
        while (q.next())
            csv += csvCell(q.text(0)) + "," + csvCell(dateTime(q.i64(1))) + "," + csvCell(q.text(2)) + "," +
                   csvCell(q.text(3)) + "," + csvCell(q.text(4)) + "," + csvCell(q.text(5)) + "," + csvCell(q.text(6)) + "," +
                   csvCell(q.text(7)) + "," + csvCell(q.text(8)) + "\n";
        sendCsv(res, "tovira-campaign-leads.csv", csv);
    });

    action(svr, "/admin/campaigns", kAdmin,
           [&cache](const httplib::Request &req, httplib::Response &res, const Staff &who, const Form &form) {
               Db &db = Db::local();
               const std::string name = text(form, "name", "The name", 100);
               Transaction tx(db);
               const int64_t id = nextId(db, "campaigns");
               // A new campaign starts out stopped, so adding one does not disturb the campaign
               // that is running.
               db.run("INSERT INTO campaigns(id, name, is_active) VALUES(?,?,0)", id, name);
               audit(db, who, "campaign added", "campaign " + std::to_string(id), name);
               tx.commit();
               contentChanged(db, cache);
               done(req, res, "/admin/campaigns");
           });

    // Start and stop share a handler, with the flag captured by value and also bound as the new
    // is_active.
    for (const bool start : {true, false}) {
        action(svr, std::string(R"(/admin/campaigns/(\d{1,9})/)") + (start ? "start" : "stop"), kAdmin,
               [&cache, start](const httplib::Request &req, httplib::Response &res, const Staff &who, const Form &) {
                   Db &db = Db::local();
                   const std::string id = req.matches[1];
                   Transaction tx(db);
                   // Starting one campaign stops the rest in the same transaction, which keeps at
                   // most one running. This update must come first: db.changes() below has to
                   // speak about the chosen campaign's own update. With an unknown id the 404 is
                   // thrown before the commit, so the stop of the others is not committed either.
                   if (start)
                       db.run("UPDATE campaigns SET is_active = 0 WHERE id <> CAST(? AS BIGINT)", id);
                   db.run("UPDATE campaigns SET is_active = ? WHERE id = CAST(? AS BIGINT)", start, id);
                   if (db.changes() == 0)
                       throw HttpError(404, "There is no such campaign");
                   audit(db, who, start ? "campaign started" : "campaign stopped", "campaign " + id, "");
                   tx.commit();
                   contentChanged(db, cache);
                   done(req, res, "/admin/campaigns");
               });
    }
}

} // namespace tovira::admin
