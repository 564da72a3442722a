// The chooser of level files the editor opens to load and to save a layout:
// a navy-glass dialog over the current screen listing the level files
// (".lvl") and sub-folders of one folder, with the way up to the parent,
// a name field when saving, OK and CANCEL. It only chooses a path; the
// editor reads or writes the file.
//
// The model of the list (what a folder shows and in what order, going down
// and up, the names a level may be saved under, the folder saving starts in)
// is kept apart from the dialog in plain functions and TLevelFolder, so it
// runs without a window.
#pragma once

#include <string>
#include <vector>

#include "app/ekran.h"
#include "app/texts.h"
#include "gui/dim.h"
#include "platform/font.h"
#include "platform/image.h"

// --- The model -----------------------------------------------------------------------------

// One row of the list.
struct TChooserEntry {
    enum class Kind { PARENT, FOLDER, LEVEL };
    Kind kind = Kind::LEVEL;
    std::string name;  // the name in the folder (".." for the parent)
};

// Whether a file name ends in ".lvl" (in any letter case).
bool hasLevelSuffix(const std::string& name);
// The typed name as the file is called: surrounding spaces dropped, ".lvl"
// added when it does not end so already.
std::string levelFileName(const std::string& typed);

// Why a level cannot be saved under a name or in a folder. The values are
// the lines of the chooser's text file that say so.
enum class SaveFault : int {
    NONE = 0,
    EMPTY_NAME = 5,     // nothing typed
    DOT_FIRST = 6,      // ".", ".." and names the list would hide
    SEPARATOR = 7,      // "/" or "\" would put the file in another folder
    CONTROL = 8,        // control characters
    FOLDER_NAMED = 9,   // a folder has the name already
    NOT_WRITABLE = 10,  // the folder shown cannot be written
};
// The fault of a typed name itself (NONE when a file may be called so).
SaveFault levelNameFault(const std::string& typed);

// The order of the list: letters without regard to case, runs of digits by
// their value ("g2" before "g10"); names equal so are ordered by their bytes.
bool chooserNameLess(const std::string& a, const std::string& b);

// A folder as the chooser keeps it: absolute, ".." folded, ending in "/".
std::string chooserFolder(const std::string& path);

// The rows of a folder: the parent first (not at "/"), then the sub-folders,
// then the level files, each group in chooserNameLess order. Names starting
// with "." and other files are left out. Empty when the folder cannot be
// read (but for the parent).
std::vector<TChooserEntry> listLevelFolder(const std::string& folder);

// The per-user folder of saved levels, userFolder + "/Levels/", made when it
// is missing; "" when it cannot be made.
std::string userLevelsFolder(const std::string& userFolder);

// Where saving starts: the folder asked for when it can be written, else the
// per-user Levels folder (movedToUserFolder then set); when neither can be,
// the folder asked for, whose saves are then refused with NOT_WRITABLE.
struct SaveStart {
    std::string folder;  // chooserFolder form
    bool movedToUserFolder = false;
};
SaveStart saveStartFolder(const std::string& wanted, const std::string& userFolder);

// The per-user folder of the running game (its settings and profiles).
std::string gameUserFolder();

// The list of one folder and the moves between folders.
class TLevelFolder {
public:
    // Shows the folder at path, or the nearest folder above it that exists.
    void open(const std::string& path);
    // Reads the folder shown again.
    void refresh();
    const std::string& folder() const { return folder_; }
    const std::vector<TChooserEntry>& entries() const { return entries_; }
    // Goes into the sub-folder or up to the parent of row i; false (nothing
    // changes) for a level file or a row that is not there. A folder gone
    // since it was listed shows the list read again.
    bool enter(int i);
    // Goes up to the parent folder; false at "/".
    bool up();
    // The row of a name, or -1.
    int find(const std::string& name, TChooserEntry::Kind kind) const;
    // The full path of row i ("" for a row that is not there).
    std::string pathOf(int i) const;

    // What saving under the typed name in the folder shown comes to.
    struct SaveJudgement {
        SaveFault fault = SaveFault::NONE;
        std::string path;       // the file to write, when no fault
        bool replaces = false;  // a file of that name is there: ask first
    };
    SaveJudgement judgeSave(const std::string& typed) const;

private:
    std::string folder_;
    std::vector<TChooserEntry> entries_;
};

// --- The dialog ----------------------------------------------------------------------------

class TFileChooser : public TEkran {
public:
    static constexpr int kRowsShown = 10;
    static constexpr int kRowHeight = 32;
    static constexpr int kWheelRows = 3;
    // The height the name field's row takes: opening, without it, the
    // dialog is this much shorter.
    static constexpr int kFieldBlock = 58;

    TLevelFolder list;
    bool saving = false;
    int top = 0;       // first row shown
    int picked = -1;   // the row picked (-1 none)
    int over = -1;     // the row under the mouse (-1 none)
    std::string note;  // the line under the list
    bool noteIsFault = false;
    std::string answer;  // the path chosen, "" for none
    bool answered = false;

    TFileChooser();
    ~TFileChooser() override;

    // The GUI file, fonts, pictures and texts, read from the game folder.
    void setup() override;
    // Runs the dialog over the screen running now (drawn behind it, not run)
    // until it is answered; the path chosen or "".
    std::string run(const std::string& title, const std::string& folder, bool savingMode);

    void update() override;
    void draw() override;

    // The box of the k-th row shown (0 .. kRowsShown - 1).
    TDim rowBox(int k) const;
    // The name typed in the field.
    std::string typedName() const;
    void setTypedName(const std::string& text);

private:
    void prepare(const std::string& title, const std::string& folder);
    void placeWidgets();
    void tick();
    void takeTyping();
    void takeMouse();
    void takeKeys();
    void takeButtons();
    void updateRows();
    void scrollBy(int rows);
    void showRow(int i);
    void pick(int i);
    void open(int i);
    void goUp();
    void confirm();
    void finish(const std::string& path);
    void say(const std::string& text, bool fault);
    std::string line(int n) const;
    bool listening() const;
    bool pickedLevel() const;
    void drawRows();
    void drawPath();
    void drawScrollThumb();

    TTxtFile texts_;
    platform::FontRef rowFont_, pathFont_;
    platform::ImageRef rowBar_, icons_, thumb_;
    // The GUI file's own places, kept so each run places the widgets anew.
    struct Placed {
        std::string id;
        float x = 0.0f, y = 0.0f, h = 0.0f;
    };
    std::vector<Placed> placed_;
    float listX_ = 0.0f, listY_ = 0.0f;
};

// Runs the chooser over the current screen as a nested loop. `saving` adds a
// name field and asks before replacing a file. Returns the chosen full path,
// or "" when cancelled (CANCEL, Escape, or the window closed). A closed
// window stays asked for, so the caller's own tick ends the run after.
std::string chooseLevelFile(const std::string& title, const std::string& folder, bool saving);
