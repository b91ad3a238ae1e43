/*
 * Builds the game's label templates from the asset folder and lays out their texts in the string
 * tables' languages, collecting faults, notes and shrink figures. BuildPlayerTemplates supplies
 * the node trees, and CheckTextsFit sends first the template labels and then the code texts
 * through one measuring lambda. That lambda also records each id it is given, so the search for
 * unused ids has to come after both passes.
 */
#include "platform/ui/TextCheck.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/resources/Resources.h"
#include "platform/text/Strings.h"
#include "platform/ui/Label.h"

namespace fw {

namespace fs = std::filesystem;

namespace {

// Two ASCII letters in a row count as words in the default C locale, so "OK" does and "300" or
// "x2" does not. The cast matters because isalpha is undefined for negative char values, which
// UTF-8 bytes can give.
bool ShowsWords(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(text[i])) &&
            std::isalpha(static_cast<unsigned char>(text[i + 1])))
            return true;
    return false;
}

// Takes one character off each end of a placeholder to get the argument name that FillPlaceholders
// expects.
std::string Sample(const std::string& text) {
    TextArgs args;
    for (const auto& p : Placeholders(text)) args.emplace_back(p.substr(1, p.size() - 2), "300");
    return FillPlaceholders(text, args);
}

std::string Printed(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return "\"" + out + "\"";
}

// %g drops trailing zeros, so 1.5 prints as "1.5" and 2.0 as "2".
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Owns the node trees, so the Label pointers taken from them in CheckTextsFit last only as long as
// this object.
struct Templates {
    std::vector<std::pair<std::string, std::shared_ptr<Node>>> built;  // resource path, root
    std::vector<std::string> faults;
};

Templates BuildPlayerTemplates(const TextCheckOptions& options) {
    Templates t;
    fs::path root = Resources::AssetRoot();
    std::error_code ec;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); ++it)
        if (it->path().extension() == ".json") files.push_back(it->path());
    // Directory order is unspecified; sorting keeps the report in the same order from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        // A file ui/shop.json under the root becomes "ui/shop", the form that skipPrefixes and the
        // path part of CodeText::shownIn are compared with.
        std::string rel = fs::relative(f, root).replace_extension("").generic_string();
        if (std::any_of(options.skipPrefixes.begin(), options.skipPrefixes.end(),
                        [&](const std::string& p) { return rel.rfind(p, 0) == 0; }))
            continue;
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string text = ss.str();
        // A cheap text search passes over JSON without a label key before anything is built from
        // it.
        if (text.find("\"label\"") == std::string::npos) continue;
        std::vector<std::string> errors;
        auto node = Resources::Build(text, f.string(), &errors);
        if (node) t.built.emplace_back(rel, std::move(node));
        else t.faults.insert(t.faults.end(), errors.begin(), errors.end());
    }
    return t;
}

}  // namespace

TextCheckResult CheckTextsFit(Renderer& renderer, const TextCheckOptions& options) {
    Templates templates = BuildPlayerTemplates(options);
    TextCheckResult result;
    std::vector<std::string>& faults = result.faults;
    faults = templates.faults;
    std::vector<TextShrink>& shrinks = result.shrink;
    // One entry per table in the order of Tables(), because measure finds its entry by the table's
    // position in that list.
    for (const StringTable& t : Strings::Tables()) shrinks.push_back({t.code});
    std::set<std::string> used{Strings::kLanguageNameId};

    // One label, one text id: every language, every scale.
    auto measure = [&](const std::string& where, const Label& label, const std::string& textId) {
        // An id may carry a language after an at sign: "title@de" looks up "title" in the table
        // with code "de" and skips the others.
        size_t at = textId.find('@');
        std::string id = textId.substr(0, at);
        used.insert(id);
        for (const StringTable& table : Strings::Tables()) {
            if (at != std::string::npos && table.code != textId.substr(at + 1)) continue;
            const StringEntry* e = table.Find(id);
            if (!e) continue;  // the table check reports it
            std::string shown = Sample(e->text);
            TextShrink& sh = shrinks[&table - Strings::Tables().data()];
            for (float scale : options.scales) {
                Label::Fit fit = label.FitText(renderer, shown, scale);
                // The margin absorbs rounding: for fontSize 20 at scale 1.5 the target is 30, so
                // 29.995 does not count as shrunk and 29.9 does.
                if (fit.size < label.fontSize * scale - 0.01f) ++sh.shrunk;
                // Measured against the unscaled fontSize, so that label drawn at 24 counts as
                // shrunk yet gives 1.2 and leaves smallest alone, while 18 gives 0.9.
                float part = fit.size / label.fontSize;
                if (part < sh.smallest) {
                    sh.smallest = part;
                    sh.where = where + ": " + id + " at " + Num(scale);
                }
                if (fit.fits) continue;
                Rect box = label.RaycastRect();
                faults.push_back(where + ": '" + id + "' in " + table.code + " at text size " +
                                 Num(scale) + ": " + Printed(shown) + " does not fit " +
                                 Num(box.w) + " x " + Num(box.h) + " even at " + Num(fit.size) +
                                 " (" + table.file + ":" + std::to_string(e->line) + ")");
            }
        }
    };

    for (const auto& [path, root] : templates.built) {
        std::vector<Label*> labels;
        root->GetComponentsInChildren(labels, true);
        for (Label* l : labels) {
            std::string where = Resources::FilePath(path) + ": " +
                                (l->node()->Path().empty() ? l->node()->name : l->node()->Path());
            if (l->textId.empty()) {
                if (ShowsWords(l->text))
                    faults.push_back(where + ": shows " + Printed(l->text) +
                                     " but names no textId: give it one and put it in the tables");
                continue;
            }
            measure(where, *l, l->textId);
        }
    }

    for (const CodeText* t : CodeText::All()) {
        std::string shownIn = t->shownIn();
        size_t colon = shownIn.find(':');
        std::string path = shownIn.substr(0, colon);
        auto it = std::find_if(templates.built.begin(), templates.built.end(),
                               [&](const auto& b) { return b.first == path; });
        // Without a colon, or with a template that was skipped or failed to build, there is no
        // node and the text is reported below. Past that check, the colon is known to exist.
        Node* n = it == templates.built.end() || colon == std::string::npos
                      ? nullptr
                      : it->second->Find(shownIn.substr(colon + 1));
        Label* l = n ? n->GetComponent<Label>() : nullptr;
        if (!l) {
            faults.push_back(std::string("the code text '") + t->id() + "' names " + shownIn +
                             ", which is no label of a player's template");
            continue;
        }
        measure(Resources::FilePath(path) + ": " + shownIn.substr(colon + 1), *l, t->id());
    }

    // Ids are looked for in the source language's table alone, and an unused one is a note rather
    // than a fault.
    if (const StringTable* en = Strings::Table(Strings::kSource))
        for (const auto& [id, e] : en->entries)
            if (!used.count(id))
                result.notes.push_back(en->file + ":" + std::to_string(e.line) + ": '" + id +
                                       "' is shown by no template label and no code text");
    return result;
}

}  // namespace fw
