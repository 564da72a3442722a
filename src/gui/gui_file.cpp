/*
 * Turns GUI definition text into blocks and block parts, and reads the value forms that widget
 * readers share. tokenizeGuiText splits the text into tokens and groupGuiBlocks gathers them by
 * brace depth. readGuiBlock splits one block into kind, name, KEY = VALUE entries and, for BAR
 * blocks, nested TSmallObject declarations. guiTextFault checks the same tokens separately, only
 * to name a fault to report. Grouping and the BAR reader both cap nesting at kGuiMaxNesting and
 * skip what lies deeper by counting braces.
 */
#include "gui/gui_file.h"

#include <iostream>

#include "app/numbers.h"
#include "app/reports.h"
#include "app/strings.h"
#include "app/texts.h"
#include "platform/files.h"

void TSimpleEntry::wyprintuj(const std::string& prefix) const {
    std::cout << prefix << _typ << " = " << _value << "\n";
}

void TSmallObject::wyprintuj(const std::string& prefix) const {
    std::cout << prefix << _typ << " " << _name << "\n";
    for (const auto& item : _tokeny) {
        if (item) item->wyprintuj(prefix + "   ");
    }
}

namespace {

// Carriage return is not a separator.
bool isTokenSeparator(char c) { return c == ' ' || c == '\t' || c == '\n'; }

void finishToken(std::string& piece, std::vector<std::string>& tokens) {
    std::string_view trimmed = trimView(piece);
    // Pieces that trim to nothing are dropped, so runs of separators give no tokens.
    if (!trimmed.empty()) tokens.emplace_back(trimmed);
    piece.clear();
}

}  // namespace

std::vector<std::string> tokenizeGuiText(const std::string& text) {
    std::vector<std::string> tokens;
    std::string piece;
    bool quoted = false;
    for (char c : text) {
        // Quote marks toggle quoting and are never kept, so inside quotes spaces join the piece.
        // An unclosed quote runs to the end of the text.
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && isTokenSeparator(c)) {
            finishToken(piece, tokens);
        } else {
            piece += c;
        }
    }
    finishToken(piece, tokens);
    return tokens;
}

// Tokens BUTTON b { X = 1 } give one block, BUTTON b { X = 1. The opening brace is kept and the
// closing brace at depth 1 is not, which is why readGuiBlock starts the body at index 3.
std::vector<std::vector<std::string>> groupGuiBlocks(const std::vector<std::string>& tokens) {
    std::vector<std::vector<std::string>> blocks;
    std::vector<std::string> current;
    int depth = 0;
    int droppedDepth = 0;  // > 0 while inside braces nested too deep
    for (const std::string& tok : tokens) {
        if (droppedDepth > 0) {
            if (tok == "{") ++droppedDepth;
            else if (tok == "}") --droppedDepth;
            continue;
        }
        if (tok == "{") {
            if (depth >= kGuiMaxNesting) {
                showError("GUI block nested deeper than " + std::to_string(kGuiMaxNesting) + " levels dropped");
                // droppedDepth starts at 1 for the rejected "{" and counts braces inside it.
                // Skipping ends when its matching "}" brings the count back to 0.
                droppedDepth = 1;
                continue;
            }
            ++depth;
            current.push_back(tok);
        } else if (tok == "}") {
            if (depth == 0) {
                showError("GUI file: '}' outside any block skipped");
            } else if (depth == 1) {
                depth = 0;
                blocks.push_back(std::move(current));
                current.clear();
            } else {
                --depth;
                current.push_back(tok);
            }
        } else {
            current.push_back(tok);
        }
    }
    // Tokens after the last closed block, or a block never closed, become one final block.
    if (!current.empty()) blocks.push_back(std::move(current));
    return blocks;
}

std::vector<std::vector<std::string>> stworzListyTokenow(const std::string& text) {
    return groupGuiBlocks(tokenizeGuiText(text));
}

std::string guiTextFault(const std::string& text) {
    if (!isPlainText(text)) return "not text";
    const std::vector<std::string> tokens = tokenizeGuiText(text);
    if (tokens.empty()) return "empty";
    int depth = 0;
    bool outside = false;  // tokens since the last block closed, not yet in a block
    for (const std::string& tok : tokens) {
        if (tok == "{") {
            ++depth;
            outside = false;
        } else if (tok == "}") {
            // A stray "}" fails at once, even though groupGuiBlocks only skips it and reads on.
            if (--depth < 0) return "its braces do not pair";
        } else if (depth == 0) {
            outside = true;
        }
    }
    // outside is set by a word at depth 0 and cleared by the next "{". So A b { } passes, while A
    // b { } C reports that it ends inside a block.
    return depth != 0 || outside ? "it ends inside a block" : "";
}

namespace {

// The body of a non-BAR block: KEY = VALUE cycles, a wrong separator is
// reported and taken as "=".
void readPlainBody(const std::vector<std::string>& t, size_t i, GuiEntries& entries) {
    const size_t n = t.size();
    // Always steps three tokens, so X : 1 is reported and then kept as X = 1. A trailing key with
    // a separator but no value is dropped.
    while (i + 1 < n) {
        if (t[i + 1] != "=") showError("Nieprawidlowy wpis :" + t[i + 1]);
        if (i + 2 >= n) break;
        entries.emplace_back(t[i], t[i + 2]);
        i += 3;
    }
}

// The body of a BAR block: a key followed by anything but "=" opens a nested
// declaration TYPE NAME { ... } closed by its "}". Walked with an explicit
// stack so any input depth is safe; declarations never closed are dropped.
void readBarBody(const std::vector<std::string>& t, size_t i, GuiEntries& entries, GuiDeclarations& declarations) {
    const size_t n = t.size();
    std::vector<std::shared_ptr<TSmallObject>> open;
    int droppedDepth = 0;  // declarations opened beyond the nesting limit
    while (i < n) {
        const std::string& key = t[i];
        // "}" counts as a close only while something is open or dropped. A finished declaration
        // goes to declarations only when it is outermost; otherwise it joins its parent's _tokeny.
        // MENU m { A = 1 SUB s { B = 2 } } gives MENU m holding A and SUB s.
        if (key == "}" && (droppedDepth > 0 || !open.empty())) {
            if (droppedDepth > 0) {
                --droppedDepth;
            } else {
                std::shared_ptr<TSmallObject> done = open.back();
                open.pop_back();
                if (open.empty()) declarations.push_back(done);
                else open.back()->_tokeny.push_back(done);
            }
            ++i;
            continue;
        }
        if (i + 1 >= n) break;
        const std::string& next = t[i + 1];
        if (next == "=") {
            if (i + 2 >= n) break;
            if (droppedDepth == 0) {
                if (open.empty()) entries.emplace_back(key, t[i + 2]);
                else open.back()->_tokeny.push_back(std::make_shared<TSimpleEntry>(key, t[i + 2]));
            }
            i += 3;
            continue;
        }
        // Past the cap, droppedDepth counts the declarations skipped. Their entries are discarded,
        // and only the first in a run is reported.
        if (droppedDepth > 0 || open.size() >= static_cast<size_t>(kGuiMaxNesting)) {
            if (droppedDepth == 0) {
                showError("Menu declaration nested deeper than " + std::to_string(kGuiMaxNesting) +
                          " levels dropped : " + next);
            }
            ++droppedDepth;
        } else {
            auto decl = std::make_shared<TSmallObject>();
            decl->_typ = key;
            decl->_name = next;
            open.push_back(decl);
        }
        // The third token is skipped without being checked.
        i += 3;  // type, name and the token meant to be "{"
    }
}

}  // namespace

bool isGuiKind(const std::string& kind) {
    static const char* const kKinds[] = {"BUTTON", "FONT", "THEME", "TEXT", "ANIM", "WINDOW", "TEXTENTRY", "BAR"};
    for (const char* k : kKinds) {
        // Comparison is exact, so the kind must already be upper-cased, as readGuiBlock does.
        if (kind == k) return true;
    }
    return false;
}

bool readGuiBlock(const std::vector<std::string>& tokens, TGuiBlock& block) {
    // The block is reset first, so no parts from an earlier call carry over, even on failure.
    block = TGuiBlock{};
    if (tokens.size() < 2) {
        showError("GUI block without a name skipped : " + (tokens.empty() ? std::string() : tokens[0]));
        return false;
    }
    block.kind = upperCase(tokens[0]);
    block.name = tokens[1];
    // An unknown kind still returns true with an empty body, leaving the caller to ignore it.
    if (!isGuiKind(block.kind)) return true;
    if (block.kind == "BAR") readBarBody(tokens, 3, block.entries, block.declarations);
    else readPlainBody(tokens, 3, block.entries);
    return true;
}

std::vector<int> guiNumberList(const std::string& value) {
    std::vector<int> out;
    for (const std::string& piece : splitString(value, " ", "", "")) out.push_back(parseGuiInt(piece));
    return out;
}

int guiListValue(const std::vector<int>& list, size_t i, int fallback) { return i < list.size() ? list[i] : fallback; }

bool guiFlag(const std::string& value) { return upperCase(value) == "TRUE"; }

bool isGuiTextReference(const std::string& value) {
    return value.size() >= 2 && value.front() == '[' && value.back() == ']';
}

std::string guiText(const std::string& value, const std::string& baseFolder) {
    if (!isGuiTextReference(value)) return value;
    const std::vector<std::string> pieces = splitString(value.substr(1, value.size() - 2), "|", "", "");
    if (pieces.size() < 2) return kBeyondTextMarker;
    return txtLine(loadTxtFile(guiPath(pieces[0], baseFolder)), parseGuiInt(pieces[1]));
}

std::string guiPath(const std::string& value, const std::string& baseFolder) {
    // Only a leading "/" counts as absolute, and with an empty base folder a relative value is
    // returned as written.
    if (value.empty() || value.front() == '/' || baseFolder.empty()) return value;
    return platform::absolutePath(baseFolder + "/" + value);
}
