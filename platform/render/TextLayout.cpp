/*
 * Breaks atoms into lines, then turns each line into measured runs. Atoms gather in a pending word
 * until a space, a newline or the end of the text places it on the current line or on a new one.
 * Lines hold pointers into the caller's atoms until the second pass joins their texts. Both passes
 * measure through the width callback.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>

namespace fw {

// Lines are appended and lay.w only grows, so lay should arrive without lines and with zero width.
void LayOutText(const std::vector<TextAtom>& atoms, int wrapPx, const RunWidth& width,
                TextLayout& lay) {
    // Greedy word wrap over atoms; a line is a list of atoms.
    auto atomsWidth = [&](const std::vector<const TextAtom*>& as) {
        // Neighbours of one font are measured as one string, just as the final runs are, so that
        // wrapping decisions agree with the widths stored later.
        float w = 0;
        std::string run;
        bool runEmoji = false;
        auto flush = [&] {
            if (run.empty()) return;
            w += width(run, runEmoji);
            run.clear();
        };
        for (const TextAtom* a : as) {
            // The flush must come before runEmoji changes, since it measures the gathered text
            // with the old font.
            if (a->emoji != runEmoji) flush();
            runEmoji = a->emoji;
            run += a->s;
        }
        flush();
        return w;
    };
    std::vector<std::vector<const TextAtom*>> lines(1);
    std::vector<const TextAtom*> word;
    auto placeWord = [&] {
        if (word.empty()) return;
        auto& line = lines.back();
        if (wrapPx > 0 && !line.empty()) {
            std::vector<const TextAtom*> trial = line;
            trial.insert(trial.end(), word.begin(), word.end());
            if (atomsWidth(trial) > wrapPx) {
                // Spaces before the break go, so they add no width to the finished line.
                while (!lines.back().empty() && lines.back().back()->space)
                    lines.back().pop_back();
                lines.emplace_back();
            }
        }
        // A word wider than the whole line is cut where it stops fitting.
        if (wrapPx > 0 && lines.back().empty() && atomsWidth(word) > wrapPx) {
            lay.cutWord = true;
            std::vector<const TextAtom*> piece;
            for (const TextAtom* a : word) {
                piece.push_back(a);
                // The size test leaves at least one atom on each line, so even a wrap width
                // narrower than one glyph makes progress.
                if (piece.size() > 1 && atomsWidth(piece) > wrapPx) {
                    piece.pop_back();
                    lines.back() = piece;
                    lines.emplace_back();
                    piece.assign(1, a);
                }
            }
            // The remainder stays on the open line, where the next word may still join it.
            lines.back() = piece;
        } else {
            auto& cur = lines.back();
            cur.insert(cur.end(), word.begin(), word.end());
        }
        word.clear();
    };
    for (const TextAtom& a : atoms) {
        if (a.newline) {
            placeWord();
            lines.emplace_back();
        } else if (a.space) {
            placeWord();
            // When wrapping, spaces at the start of a line are dropped; without wrapping they are
            // kept as indentation.
            if (!lines.back().empty() || wrapPx == 0) lines.back().push_back(&a);
        } else {
            word.push_back(&a);
        }
    }
    placeWord();

    // Merge each line's atoms into runs of one font.
    for (auto& la : lines) {
        while (!la.empty() && la.back()->space) la.pop_back();
        TextLayout::Line line;
        std::string run;
        bool runEmoji = false;
        auto flush = [&] {
            if (run.empty()) return;
            TextLayout::Run r;
            r.emoji = runEmoji;
            r.text = run;
            // The offset is the line's width before this run is added to it.
            r.x = line.w;
            r.w = width(run, runEmoji);
            line.w += r.w;
            line.runs.push_back(std::move(r));
            run.clear();
        };
        for (const TextAtom* a : la) {
            if (a->emoji != runEmoji) flush();
            runEmoji = a->emoji;
            run += a->s;
        }
        flush();
        lay.w = std::max(lay.w, line.w);
        lay.lines.push_back(std::move(line));
    }
    // Empty text still has one empty line, and so one line's height. Three lines with skip 20 and
    // height 24 give 2 * 20 + 24 = 64.
    lay.h = lay.lines.empty()
                ? 0
                : lay.lineSkip * static_cast<float>(lay.lines.size() - 1) + lay.lineHeight;
}

}  // namespace fw
