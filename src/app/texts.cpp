// Game texts: numbered lines of the files under "txt/".
#include "app/texts.h"

#include "app/content_paths.h"
#include "app/numbers.h"
#include "app/reports.h"
#include "app/strings.h"
#include "platform/files.h"
#include "platform/system.h"

std::string popupTextName;
std::string popupTextLine2;
std::string popupTextDelete;

TTxtFile loadTxtFile(const std::string& path) {
    TTxtFile file;
    file.path = path;
    std::string text;
    if (!platform::readTextFile(path, text)) {
        reportBadFile("text", path);
        return file;
    }
    size_t start = 0;
    while (start < text.size()) {
        const size_t lf = text.find('\n', start);
        if (lf == std::string::npos) {
            file.txt.push_back(text.substr(start));
            break;
        }
        file.txt.push_back(text.substr(start, lf - start));
        start = lf + 1;
    }
    // A file of the list of fixed paths has at least the lines read from it,
    // some perhaps only on a screen not met in this run: a file cut short is
    // named now rather than there.
    const ContentEntry* entry = findContentEntry(path);
    const int expected = entry && entry->shape.kind == ContentKind::Text ? entry->shape.minLines : 0;
    if (text.empty()) reportBadFile("text", path, "empty");
    else if (!isPlainText(text)) reportBadFile("text", path, "not text");
    else if (file.lines() < expected)
        reportBadFile("text", path, std::to_string(file.lines()) + " lines, " + std::to_string(expected) + " read");
    return file;
}

std::string txtLine(const TTxtFile& file, int n) {
    if (n > file.lines() && !file.path.empty())
        reportBadFile("text", file.path,
                      "no line " + std::to_string(n) + ", " + std::to_string(file.lines()) + " in all");
    if (n < 1 || n > file.lines()) return kBeyondTextMarker;
    return file.txt[static_cast<size_t>(n - 1)];
}

std::string resolveTextReference(const std::string& value) {
    const std::string bare = stripQuotes(value);
    if (bare.size() <= 1 || bare.front() != '[' || bare.back() != ']') return value;
    const std::vector<std::string> pieces = splitString(bare.substr(1, bare.size() - 2), "|", "", "");
    if (pieces.size() < 2) return kBeyondTextMarker;
    return txtLine(loadTxtFile(pieces[0]), parseGuiInt(pieces[1]));
}

void Teksty::setup() {
    const TTxtFile file = loadTxtFile(contentpath::kPopupTexts);
    popupTextName = txtLine(file, 1);
    popupTextLine2 = txtLine(file, 2);
    popupTextDelete = txtLine(file, 3);
    platform::printLine("USUNIECIE : " + popupTextDelete);
}
