/*
 * Lets the player pick a level file to open or name one to save. TLevelFolder lists one folder at
 * a time: a parent row first, then subfolders, then ".lvl" files, each group in natural name
 * order. TFileChooser draws this list as a modal dialog over the screen that opened it. run calls
 * prepare, then hands runFrames a per-frame input step (buttons, mouse, keys) and a stop test:
 * answered and faded out. Opening answers with the picked level's path; saving checks the typed
 * name against the folder and asks before replacing a file. Cancel, Escape or closing the window
 * answer with an empty path, and chooseLevelFile wraps the whole run for callers.
 */
#include "editor/file_chooser.h"

#include <algorithm>

#include "app/common_tick.h"
#include "app/content_paths.h"
#include "app/globals.h"
#include "app/paths.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "app/strings.h"
#include "gui/button.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "gui/text.h"
#include "gui/text_draw.h"
#include "gui/text_entry.h"
#include "gui/window.h"
#include "menus/pop_up.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/system.h"
#include "platform/window.h"
#include "sound/global_snd.h"

// --- The model -----------------------------------------------------------------------------

namespace {

// hasLevelSuffix compares this suffix without case, but shownName matches it exactly.
constexpr const char* kLevelSuffix = ".lvl";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Only ASCII letters change; UTF-8 bytes pass through untouched.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Only spaces: a tab or a line feed at either end is a control character the
// name is refused for, not something to tidy away.
std::string trimSpaces(const std::string& text) {
    // "  a b  " becomes "a b"; inner spaces stay.
    size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    return text.substr(b, e - b);
}

// Any byte below 0x20 or equal to 0x7F counts. Bytes from 0x80 up count only as C2 followed by
// 80..9F, so other UTF-8 letters are allowed in a name.
bool hasControlCharacter(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) return true;
        // C1 controls, U+0080..U+009F, are C2 80..C2 9F in UTF-8.
        if (c == 0xC2 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9F) return true;
        }
    }
    return false;
}

// -1, 0 or 1: letters compared without case, runs of digits by value.
int naturalCompare(const std::string& a, const std::string& b) {
    // "level9" against "level10" compares the digit runs 9 and 10, so the shorter run sorts first
    // and the result is -1. "Level2" against "level2" gives 0, because case is ignored.
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            size_t ie = i, je = j;
            while (ie < a.size() && isDigit(a[ie])) ++ie;
            while (je < b.size() && isDigit(b[je])) ++je;
            // Leading zeros do not make a number bigger.
            while (i + 1 < ie && a[i] == '0') ++i;
            while (j + 1 < je && b[j] == '0') ++j;
            // After leading zeros are skipped (at least one digit is kept), a longer run is the
            // bigger number. "010" against "9" compares "10" with "9" and gives 1. Runs of equal
            // length compare as text, digit by digit.
            if (ie - i != je - j) return ie - i < je - j ? -1 : 1;
            const int c = a.compare(i, ie - i, b, j, je - j);
            if (c != 0) return c < 0 ? -1 : 1;
            i = ie;
            j = je;
            continue;
        }
        const auto x = static_cast<unsigned char>(lowerAscii(a[i]));
        const auto y = static_cast<unsigned char>(lowerAscii(b[j]));
        if (x != y) return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    // When one name runs out first, the shorter name sorts first.
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

// Root stays root. Otherwise trailing slashes go before folderPart is asked, so "/a/b/" is treated
// as "/a/b". An empty answer means root. chooserFolder then puts the slash back on.
std::string parentOf(const std::string& folder) {
    if (folder == "/") return folder;
    std::string bare = folder;
    while (bare.size() > 1 && bare.back() == '/') bare.pop_back();
    const std::string up = platform::folderPart(bare);
    return chooserFolder(up.empty() ? "/" : up);
}

}  // namespace

// The suffix is lowercase, so each lowered tail character must equal it: "map.LVL" passes and
// "map.lv" fails. A name that is exactly ".lvl" also passes.
bool hasLevelSuffix(const std::string& name) {
    const std::string suffix = kLevelSuffix;
    if (name.size() < suffix.size()) return false;
    for (size_t k = 0; k < suffix.size(); ++k)
        if (lowerAscii(name[name.size() - suffix.size() + k]) != suffix[k]) return false;
    return true;
}

// "  map " becomes "map.lvl". "Map.LVL" keeps its own spelling because its suffix already passes.
std::string levelFileName(const std::string& typed) {
    std::string name = trimSpaces(typed);
    if (!hasLevelSuffix(name)) name += kLevelSuffix;
    return name;
}

// The first fault found wins, in this order: empty after trimming, either kind of separator, a
// control character, a leading dot. A leading dot is refused because listLevelFolder hides such
// names, so the saved file would not show.
SaveFault levelNameFault(const std::string& typed) {
    const std::string name = trimSpaces(typed);
    if (name.empty()) return SaveFault::EMPTY_NAME;
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return SaveFault::SEPARATOR;
    if (hasControlCharacter(name)) return SaveFault::CONTROL;
    if (name[0] == '.') return SaveFault::DOT_FIRST;
    return SaveFault::NONE;
}

// Names that naturalCompare finds equal, such as "Level2" and "level2", fall back to byte order.
// The list order is then the same on every run.
bool chooserNameLess(const std::string& a, const std::string& b) {
    const int c = naturalCompare(a, b);
    return c != 0 ? c < 0 : a < b;
}

// An empty path means the current folder. Every result except root ends in "/", so callers can
// simply append a name to it.
std::string chooserFolder(const std::string& path) {
    std::string full = platform::absolutePath(path.empty() ? "." : path);
    if (full != "/") full += "/";
    return full;
}

// folder must end in "/", as chooserFolder leaves it, because each name is appended to it
// directly. Names starting with a dot are skipped, which also skips "." and "..". Entries that are
// neither folders nor ".lvl" files are dropped.
std::vector<TChooserEntry> listLevelFolder(const std::string& folder) {
    std::vector<TChooserEntry> rows, folders, levels;
    if (folder != "/") rows.push_back({TChooserEntry::Kind::PARENT, ".."});
    for (const std::string& name : platform::folderEntries(folder)) {
        if (name.empty() || name[0] == '.') continue;
        const platform::PathKind kind = platform::pathKind(folder + name);
        if (kind == platform::PathKind::FOLDER) folders.push_back({TChooserEntry::Kind::FOLDER, name});
        else if (kind == platform::PathKind::FILE && hasLevelSuffix(name))
            levels.push_back({TChooserEntry::Kind::LEVEL, name});
    }
    const auto byName = [](const TChooserEntry& a, const TChooserEntry& b) { return chooserNameLess(a.name, b.name); };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(levels.begin(), levels.end(), byName);
    rows.insert(rows.end(), folders.begin(), folders.end());
    rows.insert(rows.end(), levels.begin(), levels.end());
    return rows;
}

// Creates the user folder and its Levels folder when they are missing. It returns "" when given an
// empty path or when Levels still is not a folder afterwards.
std::string userLevelsFolder(const std::string& userFolder) {
    std::string base = userFolder;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    if (base.empty()) return "";
    if (platform::pathKind(base) == platform::PathKind::NONE) platform::createFolder(base);
    const std::string levels = base + "/Levels";
    if (platform::pathKind(levels) == platform::PathKind::NONE) platform::createFolder(levels);
    return platform::pathKind(levels) == platform::PathKind::FOLDER ? chooserFolder(levels) : "";
}

// The asked folder is used when it is writable. Otherwise the user's Levels folder is used, if it
// can be made and written, and the flag set lets prepare explain the move. Failing both, the asked
// folder is kept, and judgeSave will report NOT_WRITABLE.
SaveStart saveStartFolder(const std::string& wanted, const std::string& userFolder) {
    const std::string asked = chooserFolder(wanted);
    if (platform::folderWritable(asked)) return {asked, false};
    // An installed game's own folder is not the player's to write: the
    // level goes among the player's files instead.
    const std::string mine = userLevelsFolder(userFolder);
    if (!mine.empty() && platform::folderWritable(mine)) return {mine, true};
    return {asked, false};
}

std::string gameUserFolder() {
    if (!myDocsFolder.empty()) return myDocsFolder;
    // Before the start-up made it (tools): where it would be made.
    std::string home = TLinuxVolume().GetUserAppDir();
    if (home.empty()) home = platform::currentFolder();
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    return home + "/." + userFolderName;
}

// A start folder that no longer exists climbs parent by parent, so the nearest existing ancestor
// opens, or root at worst.
void TLevelFolder::open(const std::string& path) {
    std::string at = chooserFolder(path);
    while (at != "/" && platform::pathKind(at) != platform::PathKind::FOLDER) at = parentOf(at);
    folder_ = at;
    refresh();
}

void TLevelFolder::refresh() { entries_ = listLevelFolder(folder_); }

// Out of range and level rows give false, and the parent row goes up. A folder removed since the
// listing refreshes the list and gives false, leaving the current folder as it was.
bool TLevelFolder::enter(int i) {
    if (i < 0 || i >= static_cast<int>(entries_.size())) return false;
    const TChooserEntry row = entries_[static_cast<size_t>(i)];
    if (row.kind == TChooserEntry::Kind::PARENT) return up();
    if (row.kind != TChooserEntry::Kind::FOLDER) return false;
    const std::string next = folder_ + row.name + "/";
    if (platform::pathKind(next) != platform::PathKind::FOLDER) {
        refresh();
        return false;
    }
    folder_ = next;
    refresh();
    return true;
}

// At root there is nowhere to go, and the list stays as it is.
bool TLevelFolder::up() {
    if (folder_ == "/") return false;
    folder_ = parentOf(folder_);
    refresh();
    return true;
}

// Linear search on both name and kind; -1 when absent, which pick ignores.
int TLevelFolder::find(const std::string& name, TChooserEntry::Kind kind) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].kind == kind && entries_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The parent row stands for the parent folder's path; an index out of range gives "".
std::string TLevelFolder::pathOf(int i) const {
    if (i < 0 || i >= static_cast<int>(entries_.size())) return "";
    const TChooserEntry& row = entries_[static_cast<size_t>(i)];
    if (row.kind == TChooserEntry::Kind::PARENT) return parentOf(folder_);
    return folder_ + row.name;
}

// The checks run in order: name faults, then an unwritable folder, then a folder already holding
// that name. Only a clean name gets a path, and replaces is set when a file already sits there.
// confirm uses the fault's value as the index of its text line.
TLevelFolder::SaveJudgement TLevelFolder::judgeSave(const std::string& typed) const {
    SaveJudgement j;
    j.fault = levelNameFault(typed);
    if (j.fault != SaveFault::NONE) return j;
    if (!platform::folderWritable(folder_)) {
        j.fault = SaveFault::NOT_WRITABLE;
        return j;
    }
    const std::string path = folder_ + levelFileName(typed);
    const platform::PathKind there = platform::pathKind(path);
    if (there == platform::PathKind::FOLDER) {
        j.fault = SaveFault::FOLDER_NAMED;
        return j;
    }
    j.path = path;
    j.replaces = there == platform::PathKind::FILE;
    return j;
}

// --- The dialog ----------------------------------------------------------------------------

namespace {

// Lines of the text file besides the faults (SaveFault).
constexpr int kLineParent = 1;
constexpr int kLineEmptyFolder = 3;
constexpr int kLineMovedToUserFolder = 4;
constexpr int kLineNothingPicked = 11;
constexpr int kLineReplace = 12;
constexpr int kLineOpenHint = 13;
constexpr int kLineSaveHint = 14;

// Where the rows sit in the list's picture (gfx/file_chooser.py draws the
// same places): from its top-left corner.
constexpr float kRowsInsetX = 8.0f, kRowsInsetY = 6.0f, kRowWidth = 476.0f;
// Offsets inside a row box. kIconSize is both the cell size of the icon strip and the height used
// to centre an icon in its row.
constexpr float kIconX = 10.0f, kTextX = 44.0f;
constexpr int kIconSize = 24;
// Cell indexes into the three-frame icon strip loaded in setup.
enum IconCell : int { ICON_PARENT = 0, ICON_FOLDER = 1, ICON_LEVEL = 2 };

// The widgets of the name field (shown only when saving) and those under it,
// which move up without it; the others are above it and keep their places.
bool inFieldRow(const std::string& id) {
    // Ids are matched through sameUpperCase. placeWidgets gives these widgets state 1 when saving
    // and 0 when opening.
    return sameUpperCase(id, "label") || sameUpperCase(id, "field") || sameUpperCase(id, "name");
}
bool belowField(const std::string& id) {
    return sameUpperCase(id, "message") || sameUpperCase(id, "OK") || sameUpperCase(id, "CANCEL");
}

constexpr TRGB kTextWhite{244, 246, 250};
constexpr TRGB kTextMuted{150, 164, 190};
constexpr TRGB kGoldLight{255, 236, 150};
// The game's danger red lifted so a line of it reads on the navy glass.
constexpr TRGB kFaultRed{240, 104, 112};

// Sets colour and alpha together; callers clear them with resetDrawState.
void setPen(const TRGB& c, float a) {
    platform::setColor(c.r, c.g, c.b);
    platform::setAlpha(a);
}

// The folder as the player knows it: the home folder written "~".
std::string shownFolder(const std::string& folder) {
    // With home "/home/u", "/home/u/levels/" shows as "~/levels/". Comparing against home plus "/"
    // stops "/home/u2/" from matching. A home of "/" is never shortened.
    std::string home = TLinuxVolume().GetUserHomeDir();
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    if (home.size() > 1 && folder.compare(0, home.size() + 1, home + "/") == 0) return "~" + folder.substr(home.size());
    return folder;
}

// A level shows its name without ".lvl" (when written so exactly; any
// other spelling stays, so picking it names that very file).
std::string shownName(const TChooserEntry& row) {
    // Only an exact lowercase ".lvl" is cut, and only from a name longer than it, so no row shows
    // empty. "a.LVL" shows whole. Picked while saving, it goes back through levelFileName
    // unchanged.
    if (row.kind == TChooserEntry::Kind::LEVEL && row.name.size() > 4 &&
        row.name.compare(row.name.size() - 4, 4, kLevelSuffix) == 0)
        return row.name.substr(0, row.name.size() - 4);
    return row.name;
}

}  // namespace

TFileChooser::TFileChooser() { id = "FileChooser"; }
TFileChooser::~TFileChooser() = default;

// Each widget's first id, y and height are recorded, so placeWidgets always works from the
// original layout and never shifts a widget twice. Without a Gui the record stays empty.
void TFileChooser::setup() {
    Gui = loadGui(contentpath::kFileChooserGui);
    texts_ = loadTxtFile(contentpath::kFileChooserTexts);
    rowFont_ = loadFontChecked(contentpath::kPlainFont, 19, platform::FONT_SMOOTH);
    pathFont_ = loadFontChecked(contentpath::kPlainFont, 15, platform::FONT_SMOOTH);
    rowBar_ = loadImageChecked(contentpath::kFileChooserRow);
    icons_ = loadAnimImageChecked(contentpath::kFileChooserIcons, kIconSize, kIconSize, 0, 3);
    thumb_ = loadImageChecked(contentpath::kFileChooserThumb);
    placed_.clear();
    if (!Gui) return;
    for (const auto& o : Gui->_listaObiektow) placed_.push_back({o->_id, o->dim.x, o->dim.y, o->dim.h});
}

std::string TFileChooser::line(int n) const { return txtLine(texts_, n); }

// ekran is the screen running below, drawn each frame behind the dialog and released afterwards.
// The answer is a full path, or "" when nothing was chosen.
std::string TFileChooser::run(const std::string& title, const std::string& folder, bool savingMode) {
    // Frames without a window have no one to answer.
    if (platform::framesWithoutWindow()) return "";
    ekran = TEkran::running();
    saving = savingMode;
    prepare(title, folder);
    runFrames(
        [this] {
            takeButtons();
            takeMouse();
            takeKeys();
        },
        [this] { return answered && alphaOutComplete(); });
    // Neither the last click nor the last key reaches the screen behind.
    platform::flushKeys();
    platform::flushMouse();
    if (mouse) mouse->clear();
    ekran = nullptr;
    return answer;
}

// Everything from the last use is reset. alpha starts at 0 and rises by aSpeed toward dAlpha 1,
// and listening needs dAlpha 1. Saving may open the user's Levels folder instead of the folder
// asked for. Input is flushed so the click that opened the dialog does not act in it.
void TFileChooser::prepare(const std::string& title, const std::string& folder) {
    answer.clear();
    answered = false;
    top = 0;
    picked = -1;
    over = -1;
    say("", false);
    alpha = 0.0f;
    dAlpha = 1.0f;
    aSpeed = 0.1f;
    if (saving) {
        const SaveStart start = saveStartFolder(folder, gameUserFolder());
        list.open(start.folder);
        if (start.movedToUserFolder) say(line(kLineMovedToUserFolder), false);
    } else {
        list.open(folder);
    }
    if (Gui)
        if (TText* t = Gui->find<TText>("title")) t->_txt = upperCase(title);
    setTypedName("");
    placeWidgets();
    platform::flushKeys();
    platform::flushMouse();
    if (mouse) mouse->clear();
}

// Each widget is moved from its recorded place, so switching modes repeatedly never drifts. If
// kFieldBlock were 60, opening would move the frame's top down 30 and shrink it by 60, so its
// bottom rises 30. Widgets above the field move down 30 and those below move up 30. listX_ and
// listY_ keep defaults until the "list" widget supplies its place.
void TFileChooser::placeWidgets() {
    // Opening has no name field: the dialog is shorter by its row and stays
    // centred, what is above it moving down and what is below it moving up.
    const float above = saving ? 0.0f : kFieldBlock / 2.0f;
    const float below = saving ? 0.0f : -kFieldBlock / 2.0f;
    listX_ = 252.0f;
    listY_ = 178.0f + above;
    if (!Gui) return;
    for (const Placed& p : placed_) {
        TGuiObject* o = Gui->getItem(p.id);
        if (!o) continue;
        if (auto* frame = dynamic_cast<TWindow*>(o)) {
            frame->dim.y = p.y + above;
            frame->dim.h = p.h - (saving ? 0.0f : static_cast<float>(kFieldBlock));
            frame->dim.update();
            frame->obliczSkale();
            continue;
        }
        const float y = p.y + (belowField(p.id) ? below : above);
        o->move(0.0f, y - o->dim.y);
        if (inFieldRow(p.id)) o->setState(saving ? 1 : 0, saving ? 1 : 0);
        if (sameUpperCase(p.id, "list")) {
            listX_ = o->dim.x;
            listY_ = o->dim.y;
        }
    }
}

// Empty when the Gui or its name entry is missing.
std::string TFileChooser::typedName() const {
    TTextEntry* entry = Gui ? dynamic_cast<TTextEntry*>(Gui->getItem("name")) : nullptr;
    return entry ? entry->_txt : std::string();
}

void TFileChooser::setTypedName(const std::string& text) {
    if (TTextEntry* entry = Gui ? dynamic_cast<TTextEntry*>(Gui->getItem("name")) : nullptr) entry->setTxt(text);
}

// True from the end of prepare until finish or tick sets dAlpha to 0, so no input counts while the
// dialog fades out.
bool TFileChooser::listening() const { return !answered && dAlpha == 1.0f; }

// An empty text puts the mode's usage hint back. noteIsFault lets later edits, picks and folder
// moves clear a fault but leave other notes alone.
void TFileChooser::say(const std::string& text, bool fault) {
    note = text;
    noteIsFault = fault;
    if (!Gui) return;
    // Without anything to say the line tells how the dialog is used.
    if (TText* t = Gui->find<TText>("message")) {
        t->_txt = text.empty() ? line(saving ? kLineSaveHint : kLineOpenHint) : text;
        t->rgb = fault ? kFaultRed : kTextMuted;
    }
}

// dialogUpdate returning true keeps the dialog going. Otherwise the answer is emptied and alpha
// drops straight to 0 instead of fading.
void TFileChooser::tick() {
    // The chooser gives up on the close button; the request stays for the
    // screen that opened it.
    if (dialogUpdate()) return;
    answer.clear();
    answered = true;
    alpha = 0.0f;
    dAlpha = 0.0f;
}

// OK can be pressed when saving with a non-blank name, or when opening with a level picked.
void TFileChooser::update() {
    tick();
    takeTyping();
    _updateAlpha();
    if (Gui) {
        // OK is there to press once there is a name, or a level to open.
        const bool ready = saving ? !trimSpaces(typedName()).empty() : pickedLevel();
        Gui->setItemState("OK", 1, ready ? 1 : 0);
    }
    _updateGui();
    updateRows();
}

// Characters are drained even while not listening, so none wait for a later frame. Enter and
// Escape are left to takeKeys, which reads them with keyHit. When opening there is no field, and
// Backspace goes up a folder.
void TFileChooser::takeTyping() {
    // Every character typed since the last frame goes to the field at once,
    // so a name typed quickly is whole when Enter comes in the same frame.
    TTextEntry* entry = saving && Gui ? dynamic_cast<TTextEntry*>(Gui->getItem("name")) : nullptr;
    for (int code = platform::getChar(); code != 0; code = platform::getChar()) {
        if (!listening() || code == platform::KEY_ENTER || code == platform::KEY_ESCAPE) continue;
        if (!entry) {
            if (code == platform::KEY_BACKSPACE) goUp();
            continue;
        }
        const std::string before = entry->_txt;
        entry->takeCharacter(code);
        if (entry->_txt == before) continue;
        // Typing names the file: a row picked before no longer stands for it.
        picked = -1;
        if (noteIsFault) say("", false);
    }
}

// The list may have changed size, so top is clamped again: with 30 rows and 10 shown it stays
// within 0..20, and a stale pick is dropped. Were rows 30 high, a pointer 95 below the first row's
// top would hover row top + 3.
void TFileChooser::updateRows() {
    const int rows = static_cast<int>(list.entries().size());
    top = std::clamp(top, 0, std::max(0, rows - kRowsShown));
    if (picked >= rows) picked = -1;
    over = -1;
    if (!listening() || !mouse) return;
    const float dx = static_cast<float>(mouse->x) - (listX_ + kRowsInsetX);
    const float dy = static_cast<float>(mouse->y) - (listY_ + kRowsInsetY);
    if (dx < 0.0f || dx >= kRowWidth || dy < 0.0f || dy >= static_cast<float>(kRowsShown * kRowHeight)) return;
    const int i = top + static_cast<int>(dy) / kRowHeight;
    if (i < rows) over = i;
}

// k is a visible slot counted from top, not an entry index.
TDim TFileChooser::rowBox(int k) const {
    return newDim(listX_ + kRowsInsetX, listY_ + kRowsInsetY + static_cast<float>(k * kRowHeight), kRowWidth,
                  static_cast<float>(kRowHeight));
}

void TFileChooser::takeButtons() {
    if (!Gui) return;
    // Each id is asked once a frame: the container clicks every time it
    // answers yes.
    const bool ok = Gui->clickedItem("OK");
    const bool cancel = Gui->clickedItem("CANCEL");
    const bool scrollUp = Gui->clickedItem("scrollUp");
    const bool scrollDown = Gui->clickedItem("scrollDown");
    // Clicks are read before this test, so a click made during the fade is still used up.
    if (!listening()) return;
    if (scrollUp) scrollBy(-1);
    if (scrollDown) scrollBy(1);
    if (cancel) finish("");
    else if (ok) confirm();
}

// The wheel is read before the test for the same reason. A click on a folder or parent row opens
// it, a click on a level picks it, and a click on the level already picked confirms.
void TFileChooser::takeMouse() {
    const int wheel = platform::mouseWheel();
    if (!listening() || !mouse) return;
    // Away from the player shows the rows above.
    if (wheel != 0) scrollBy(-wheel * kWheelRows);
    if (!mouse->leftPressed || over < 0 || over >= static_cast<int>(list.entries().size())) return;
    const int i = over;
    if (list.entries()[static_cast<size_t>(i)].kind != TChooserEntry::Kind::LEVEL) {
        open(i);
    } else if (i == picked) {
        confirm();  // a second click on the picked level
    } else {
        pick(i);
    }
}

// Every key is read each frame, even while not listening. With nothing picked, Up or Down picks
// the first row, and a later check overrides an earlier one, so End wins. With row 5 picked, two
// Down presses reach row 7 and clamping keeps the pick in range. Enter opens a picked folder and
// otherwise confirms.
void TFileChooser::takeKeys() {
    const bool enter = platform::keyHit(platform::KEY_ENTER) > 0;
    const bool escape = platform::keyHit(platform::KEY_ESCAPE) > 0;
    const int upKey = platform::keyHit(platform::KEY_UP);
    const int downKey = platform::keyHit(platform::KEY_DOWN);
    const int pageUp = platform::keyHit(platform::KEY_PAGEUP);
    const int pageDown = platform::keyHit(platform::KEY_PAGEDOWN);
    const bool home = platform::keyHit(platform::KEY_HOME) > 0;
    const bool end = platform::keyHit(platform::KEY_END) > 0;
    if (!listening()) return;
    if (escape) {
        finish("");
        return;
    }
    const int rows = static_cast<int>(list.entries().size());
    if (rows > 0) {
        int to = picked;
        if (downKey > 0) to = picked < 0 ? 0 : picked + downKey;
        if (upKey > 0) to = picked < 0 ? 0 : picked - upKey;
        if (pageDown > 0) to = std::max(picked, 0) + pageDown * kRowsShown;
        if (pageUp > 0) to = std::max(picked, 0) - pageUp * kRowsShown;
        if (home) to = 0;
        if (end) to = rows - 1;
        if (to != picked) pick(std::clamp(to, 0, rows - 1));
    }
    if (!enter) return;
    if (picked >= 0 && list.entries()[static_cast<size_t>(picked)].kind != TChooserEntry::Kind::LEVEL) open(picked);
    else confirm();
}

// Keeps top within 0..rows - kRowsShown, and at 0 when the list fits.
void TFileChooser::scrollBy(int rows) {
    const int count = static_cast<int>(list.entries().size());
    top = std::clamp(top + rows, 0, std::max(0, count - kRowsShown));
}

// If 10 rows were shown with top 0, showing row 12 would set top to 3.
void TFileChooser::showRow(int i) {
    if (i < 0) return;
    if (i < top) top = i;
    if (i >= top + kRowsShown) top = i - kRowsShown + 1;
    scrollBy(0);
}

// When saving, a picked level fills the name field, so confirming saves over that file after the
// replace question.
void TFileChooser::pick(int i) {
    if (i < 0 || i >= static_cast<int>(list.entries().size())) return;
    picked = i;
    showRow(i);
    const TChooserEntry& row = list.entries()[static_cast<size_t>(i)];
    if (saving && row.kind == TChooserEntry::Kind::LEVEL) setTypedName(shownName(row));
    if (noteIsFault) say("", false);
}

void TFileChooser::open(int i) {
    if (i < 0 || i >= static_cast<int>(list.entries().size())) return;
    // Coming up from a folder, that folder is the row picked.
    const bool goingUp = list.entries()[static_cast<size_t>(i)].kind == TChooserEntry::Kind::PARENT;
    if (goingUp) {
        goUp();
        return;
    }
    // Whether or not the folder could be entered, the view goes back to the top with nothing
    // picked.
    list.enter(i);
    top = 0;
    picked = -1;
    if (noteIsFault) say("", false);
}

// The folder's own name is taken before going up: "/a/b/" gives "b". That row is then picked in
// the parent, so the keys carry on from it. If it cannot be found, pick(-1) does nothing.
void TFileChooser::goUp() {
    std::string from = list.folder();
    while (from.size() > 1 && from.back() == '/') from.pop_back();
    const size_t slash = from.rfind('/');
    const std::string name = slash == std::string::npos ? from : from.substr(slash + 1);
    if (!list.up()) return;
    top = 0;
    picked = -1;
    pick(list.find(name, TChooserEntry::Kind::FOLDER));
    if (noteIsFault) say("", false);
}

// True only for an in-range pick on a level row.
bool TFileChooser::pickedLevel() const {
    return picked >= 0 && picked < static_cast<int>(list.entries().size()) &&
           list.entries()[static_cast<size_t>(picked)].kind == TChooserEntry::Kind::LEVEL;
}

// Opening needs a picked level. Saving judges the typed name, shows any fault's line, and asks
// before replacing. "<name>" is six characters, replaced by the file name as it will be written,
// and the popup's 1 means yes.
void TFileChooser::confirm() {
    if (!saving) {
        if (pickedLevel()) finish(list.pathOf(picked));
        else say(line(kLineNothingPicked), true);
        return;
    }
    const TLevelFolder::SaveJudgement j = list.judgeSave(typedName());
    if (j.fault != SaveFault::NONE) {
        say(line(static_cast<int>(j.fault)), true);
        return;
    }
    if (j.replaces) {
        std::string question = line(kLineReplace);
        const std::string name = levelFileName(typedName());
        const size_t at = question.find("<name>");
        if (at != std::string::npos) question.replace(at, 6, name);
        const bool yes = popUpQuestion(question, this) == 1;
        // The click that answered is no click on the list: the mouse and the
        // row under it are read again next frame.
        if (mouse) mouse->clear();
        over = -1;
        // The window closed while the question was open: the next frame's
        // tick gives up.
        if (!yes || platform::closeRequested()) return;
    }
    finish(j.path);
}

// dAlpha 0 starts the fade out; run stops once it is done.
void TFileChooser::finish(const std::string& path) {
    answer = path;
    answered = true;
    dAlpha = 0.0f;
}

// The dialog is drawn back to front: the screen behind, a haze that grows with alpha, the widgets,
// the path, the rows, the scroll thumb, then the pointer.
void TFileChooser::draw() {
    if (ekran) ekran->draw();
    platform::resetDrawState();
    // The screen behind steps back under the night's haze.
    setPen({4, 8, 22}, 0.45f * alpha);
    platform::drawRect(0.0f, 0.0f, platform::virtualWidth(), platform::virtualHeight());
    platform::resetDrawState();
    _drawGui();
    drawPath();
    drawRows();
    drawScrollThumb();
    platform::resetDrawState();
    _drawMouse();
}

// The path sits one text height plus 4 above the list.
void TFileChooser::drawPath() {
    platform::resetDrawState();
    platform::setFont(pathFont_);
    setPen(kTextMuted, alpha);
    const int h = platform::textHeight("A");
    const std::string path = shownFolder(list.folder());
    const int x = static_cast<int>(listX_ + kRowsInsetX), y = static_cast<int>(listY_) - h - 4;
    // Of a path too long the end shows: the end tells folders apart.
    if (platform::textWidth(path) <= static_cast<int>(kRowWidth))
        platform::drawText(path, static_cast<float>(x), static_cast<float>(y));
    else drawTextTail(path, x, y, static_cast<int>(kRowWidth));
    platform::resetDrawState();
}

// The picked row gets a full bar and a hovered row a faint one. A folder without any level adds a
// line in the first free slot, and only when one is left.
void TFileChooser::drawRows() {
    const std::vector<TChooserEntry>& rows = list.entries();
    platform::setFont(rowFont_);
    const int textH = platform::textHeight("A");
    bool anyLevel = false;
    for (const TChooserEntry& row : rows) anyLevel = anyLevel || row.kind == TChooserEntry::Kind::LEVEL;
    for (int k = 0; k < kRowsShown; ++k) {
        const int i = top + k;
        if (i >= static_cast<int>(rows.size())) break;
        const TChooserEntry& row = rows[static_cast<size_t>(i)];
        const TDim box = rowBox(k);
        platform::resetDrawState();
        if (i == picked || i == over) {
            platform::setAlpha(alpha * (i == picked ? 1.0f : 0.35f));
            platform::drawImage(rowBar_, box.x, box.y + 1.0f);
        }
        platform::setAlpha(alpha);
        const int cell = row.kind == TChooserEntry::Kind::PARENT   ? ICON_PARENT
                         : row.kind == TChooserEntry::Kind::FOLDER ? ICON_FOLDER
                                                                   : ICON_LEVEL;
        platform::drawImage(icons_, box.x + kIconX, box.y + (box.h - kIconSize) / 2.0f, cell);
        const std::string text = row.kind == TChooserEntry::Kind::PARENT ? line(kLineParent) : shownName(row);
        const TRGB colour = i == picked                               ? kGoldLight
                            : row.kind == TChooserEntry::Kind::PARENT ? kTextMuted
                                                                      : kTextWhite;
        setPen(colour, alpha);
        platform::setFont(rowFont_);
        const int y = static_cast<int>(box.y + (box.h - static_cast<float>(textH)) / 2.0f);
        const int x = static_cast<int>(box.x + kTextX);
        const int room = static_cast<int>(kRowWidth - kTextX - 8.0f);
        if (platform::textWidth(text) <= room) platform::drawText(text, static_cast<float>(x), static_cast<float>(y));
        else drawTextTail(text, x, y, room);
    }
    // A folder without levels says so under its rows.
    const int after = static_cast<int>(rows.size()) - top;
    if (!anyLevel && after < kRowsShown) {
        const TDim box = rowBox(after);
        platform::resetDrawState();
        setPen(kTextMuted, alpha);
        platform::setFont(rowFont_);
        platform::drawText(line(kLineEmptyFolder), box.x + kTextX, box.y + (box.h - static_cast<float>(textH)) / 2.0f);
    }
    platform::resetDrawState();
}

// t runs 0..1 over the scroll range, and rows above kRowsShown keep the division off zero. With 25
// rows, 10 shown and top 15, t is 1 and the thumb sits at the bottom of the track.
void TFileChooser::drawScrollThumb() {
    const int rows = static_cast<int>(list.entries().size());
    if (rows <= kRowsShown || !Gui) return;
    const TGuiObject* up = Gui->getItem("scrollUp");
    const TGuiObject* down = Gui->getItem("scrollDown");
    if (!up || !down) return;
    const float trackTop = up->dim.y2 + 6.0f;
    const float trackBottom = down->dim.y1 - 6.0f;
    const float h = static_cast<float>(platform::imageHeight(thumb_));
    const float w = static_cast<float>(platform::imageWidth(thumb_));
    const float travel = std::max(0.0f, trackBottom - trackTop - h);
    const float t = static_cast<float>(top) / static_cast<float>(rows - kRowsShown);
    platform::resetDrawState();
    platform::setAlpha(alpha);
    platform::drawImage(thumb_, (up->dim.x1 + up->dim.x2 - w) / 2.0f, trackTop + travel * t);
    platform::resetDrawState();
}

// A fresh chooser, with its resources loaded anew, serves each call.
std::string chooseLevelFile(const std::string& title, const std::string& folder, bool saving) {
    if (platform::framesWithoutWindow()) return "";
    TFileChooser chooser;
    chooser.setup();
    return chooser.run(title, folder, saving);
}
