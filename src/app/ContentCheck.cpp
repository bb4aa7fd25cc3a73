#include "app/ContentCheck.h"

#include <algorithm>
#include <variant>
#include <vector>

#include "app/BotReport.h"
#include "app/LevelRules.h"
#include "app/ValidateLevels.h"
#include "platform/Engine.h"
#include "platform/FolderFiles.h"
#include "platform/WholeFile.h"
#include "scenes/ShopContent.h"
#include "screens/DataManager.h"
#include "services/DesignParams.h"
#include "platform/JsonLines.h"
#include "platform/JsonText.h"
#include "platform/OutsideText.h"
#include "services/RemoteConfigFile.h"
#include "world/GameModels.h"

namespace {

using ts::joinPath;

// Far more than any file the game reads: the readers refuse what is larger themselves.
constexpr size_t kMaxFileBytes = 8 << 20;

// Findings are printed a file at a time, in line order, however the checks found them: the
// remote configuration's types, then its ranges, then the orders it sets.
struct Report {
    explicit Report(std::ostream& o) : out(o) {}
    std::ostream& out;
    int faults = 0, warnings = 0;

    void fault(const std::string& file, const FileFault& f) {
        ++faults;
        pending_.push_back({file, f});
    }
    void warning(const std::string& file, int line, const std::string& text) {
        ++warnings;
        pending_.push_back({file, {line, "warning: " + text}});
    }
    void flush() {
        std::vector<std::string> files;
        for (const Finding& f : pending_)
            if (std::find(files.begin(), files.end(), f.file) == files.end()) files.push_back(f.file);
        std::stable_sort(pending_.begin(), pending_.end(), [&files](const Finding& a, const Finding& b) {
            const auto fa = std::find(files.begin(), files.end(), a.file),
                       fb = std::find(files.begin(), files.end(), b.file);
            return fa != fb ? fa < fb : a.fault.line < b.fault.line;
        });
        for (const Finding& f : pending_) out << f.fault.format(f.file) << "\n";
        pending_.clear();
    }

private:
    struct Finding {
        std::string file;
        FileFault fault;
    };
    std::vector<Finding> pending_;
};

// One order against the entries it orders: a name that is no entry is a fault where the order
// lives; an entry no order names is never offered, a warning where the entry is.
struct Order {
    const char* what;       // "skin", "currency look"
    const char* list;       // the catalogue's list
    std::string key;        // the preference it is stored under
    std::string text;       // the order itself
    std::string file;       // where it is written
    int line;               // its line there (0: a default in the code)
    std::string unordered;  // an entry that needs no place in it ("" none)
};

// The design parameters a remote configuration sets, checked against their ranges; a
// "SkinsOrder" it sends replaces the default in `skins`.
void checkRemote(Report& report, const std::string& file, Order& skins) {
    std::string text, error;
    if (ts::readWholeFile(file, kMaxFileBytes, text, error) != ts::FileRead::Read) {
        report.fault(file, {1, "cannot be read (" + error + ")"});
        return;
    }
    const RemoteConfigRead read = readRemoteConfig(text);
    for (const FileFault& f : read.faults) report.fault(file, f);
    for (const RemoteConfigValue& v : read.values) {
        for (const DesignParam& row : kDesignParams) {
            if (v.key != row.remoteKey) continue;
            std::string why;
            if (const int* i = std::get_if<int>(&v.value)) why = designRangeFault(row, *i);
            if (const float* f = std::get_if<float>(&v.value)) why = designRangeFault(row, *f);
            if (const std::string* s = std::get_if<std::string>(&v.value)) {
                why = designListFault(row, *s);
                if (v.key == skins.key) {
                    skins.text = *s;
                    skins.file = file;
                    skins.line = v.line;
                }
            }
            if (!why.empty()) report.fault(file, {v.line, quotedText(v.key) + " " + why + "; its default is used"});
        }
    }
}

// The line of the catalogue entry `id` in the list `list`.
int entryLine(const ts::Json& doc, const JsonLines& lines, const char* list, const std::string& id) {
    const auto it = doc.find(list);
    if (it == doc.end() || !it->is_array()) return 1;
    for (size_t i = 0; i < it->size(); ++i) {
        const ts::Json& e = (*it)[i];
        if (e.is_object() && e.value("id", ts::Json()).is_string() && e["id"].get<std::string>() == id)
            return lines.line("/" + std::string(list) + "/" + std::to_string(i));
    }
    return 1;
}

void checkOrder(Report& report, const Order& order, const std::vector<ShopEntry>& entries, const std::string& file,
                const ts::Json& doc, const JsonLines& lines) {
    const std::vector<std::string> pieces = orderPieces(order.text);
    for (const std::string& piece : pieces) {
        bool known = false;
        for (const ShopEntry& e : entries) known = known || e.id == piece;
        if (!known)
            report.fault(order.file, {order.line, quotedText(order.key) + " names " + quotedText(piece) + ", no " +
                                                      order.what + " of " + file + "; it is skipped"});
    }
    for (const ShopEntry& e : entries) {
        bool named = e.id == order.unordered;
        for (const std::string& piece : pieces) named = named || piece == e.id;
        if (!named)
            report.warning(file, entryLine(doc, lines, order.list, e.id),
                           order.what + std::string(" ") + quotedText(e.id) + " is in no order, so the shop never " +
                               "offers it: add it to " + quotedText(order.key) + " (" +
                               (order.line > 0 ? "set in " : "its default is in ") + order.file + ")");
    }
}

void checkCatalogue(Report& report, const std::string& file, const Order& skins) {
    ShopContent shop;
    shop.load(file);
    for (const FileFault& f : shop.faults()) report.fault(file, f);
    std::string text, error;
    if (ts::readWholeFile(file, kMaxFileBytes, text, error) != ts::FileRead::Read) return;
    ts::Json doc;
    std::string fault;
    if (!readJsonText(text, doc, fault)) return;
    const JsonLines lines(text);
    checkOrder(report, skins, shop.skins(), file, doc, lines);
    checkOrder(report,
               {"currency look", "currencies", "CurrencyOrder", kDefaultCurrencyOrder, "src/screens/DataManager.h", 0,
                shop.standardCurrency()},
               shop.currencies(), file, doc, lines);
}

void checkLevels(Report& report, const std::string& levels, const std::string& content) {
    report.faults += static_cast<int>(checkLevelFiles(levels, report.out));
    std::vector<BotReportRow> rows;
    std::string error;
    if (!playBotReport(levels, content, rows, error)) return;  // the file check has said why
    for (const LevelRuleFault& f : checkLevelRules(rows, designedFirstUpgradePrice())) report.fault(f.file, f.fault);
}

}  // namespace

int checkContent(const std::string& dir, const std::string& remoteConfig, std::ostream& out) {
    Report report{out};
    {
        // The readers log as the game does (the lines printed come from their faults); the bot
        // below plays in engines of its own, one at a time.
        ts::Engine engine;
        registerGameModels();  // the models a currency look may name
        const DPManager defaults;
        Order skins{"skin", "skins", "SkinsOrder", defaults.SkinsOrder, "src/services/DPManager.h", 0, ""};
        const std::string remote = !remoteConfig.empty() ? remoteConfig : joinPath(dir, "remote-config.json");
        if (!remoteConfig.empty() || ts::fileReadable(remote)) checkRemote(report, remote, skins);
        checkCatalogue(report, joinPath(dir, "Shop/catalogue.json"), skins);
    }
    report.flush();
    checkLevels(report, joinPath(dir, "levels"), dir);
    report.flush();
    out << dir << ": " << report.faults << " faults, " << report.warnings << " warnings\n";
    return report.faults == 0 ? 0 : 1;
}
